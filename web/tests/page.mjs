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

// Run by the drills themselves, on what they read off the page: the scale the
// flag quiz is drawn at (its inner area is 269 pixels wide unscaled), and
// whether it stands centred on a page of this size at the scale the page's
// rule gives: grown until its 11-pixel text reads as the page's 16, as far as
// the page holds every mode window (the widest 301 by the quiz's 487, in the
// page's frames of 8 by 30 and 2 pixels spare each side), never below 1.
export const drawnScale = shown => (shown.inner.right - shown.inner.left) / 269;
export const placedAsRuled = (shown, page) => {
  const scale = drawnScale(shown);
  const wanted = Math.max(1, Math.min(16 / 11, (page.width - 12) / 301, (page.height - 34) / 487));
  return { scale, ok: Math.abs((shown.frame.left + shown.frame.right - page.width) / 2) <= 2 &&
                      shown.frame.top >= 0 && shown.frame.bottom <= page.height && Math.abs(scale - wanted) < 0.02 };
};
