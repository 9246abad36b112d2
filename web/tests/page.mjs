// What the drills read off Vexo's page, run inside the page: every engine's
// drill hands these functions to its browser.
// The program's windows shown on the page: title, and frame and inner area.
export const shownWindows = () => {
  const root = document.getElementById('qt-shadow-container')?.shadowRoot;
  if (!root)
    return [];
  const box = element => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width };
  };
  return [...root.querySelectorAll('.qt-window')]
    .filter(w => getComputedStyle(w).display !== 'none')
    .map(w => ({ title: w.querySelector('.window-name')?.textContent ?? '', frame: box(w),
                 inner: box(w.querySelector('.qt-window-contents')) }));
};
export const verdict = () => document.getElementById('vexo-verdict').textContent;
// Qt's elements for screen readers: role (or tag and type) and name.
export const described = () => [...document.getElementById('qt-shadow-container').shadowRoot
  .querySelectorAll('.qt-window-a11y-container [id]')]
  .filter(e => e.ariaHidden !== 'true' && e.ariaHidden !== true)
  .map(e => `${e.getAttribute('role') ?? e.tagName.toLowerCase() + (e.tagName === 'INPUT' ? ':' + e.type : '')} ${e.getAttribute('aria-label') ?? ''}`);
// The face of the first window's title.
export const titleFace = () => getComputedStyle(document.getElementById('qt-shadow-container').shadowRoot
  .querySelector('.qt-window .window-name')).fontFamily;
