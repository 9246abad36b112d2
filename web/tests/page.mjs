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
// What a screen reader reads of Vexo's windows, in reading order: each
// control's role and name (a caption's text), outside a window that a modal
// one keeps out of reach.
export const described = () => [...document.getElementById('qt-shadow-container').shadowRoot
  .querySelectorAll('.vexo-a11y')]
  .filter(e => !e.closest('[inert]'))
  .map(e => `${e.getAttribute('role') ?? (e.tagName === 'A' ? 'link' : 'text')} ${e.getAttribute('aria-label') ?? e.textContent}`);
// What a screen reader says has the focus: the focused element's role and name.
export const focused = () => {
  const e = document.activeElement;
  return `${e.getAttribute('role') ?? (e.tagName === 'INPUT' ? 'textbox' : e.tagName.toLowerCase())} ${e.getAttribute('aria-label') ?? ''}`;
};
// A control activated as a screen reader does it, by a click on its element;
// false when there is none of that role and name.
export const activate = control => {
  const all = [...document.getElementById('qt-shadow-container').shadowRoot.querySelectorAll('.vexo-a11y')]
    .filter(e => !e.closest('[inert]'));
  const found = all.find(e => `${e.getAttribute('role') ?? (e.tagName === 'A' ? 'link' : 'text')} ${e.getAttribute('aria-label') ?? e.textContent}` === control);
  found?.click();
  return !!found;
};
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

// A screen-reader user's drill, the same in every engine: run(fn, arg) runs
// a function of this file's in the page, until(fn, arg, seconds) waits for it,
// type(text) types, press(key) presses Escape or Backspace, activate(control)
// acts as a screen reader on a control by its role and name, and opened()
// says whether a link opened a new page (null where that cannot be known).
// Where the engine's own accessibility tree can be read, reader gives its
// name, tree() (each object but the document: said, its role and name, and
// focused and description) and the engine's names of the roles met here.
export const drillAsListener = async ({ run, until, type, press, check, activate, opened, reader }) => {
  const as = role => reader.roles[role] ?? role;
  if (reader) {
    const tree = await reader.tree();
    const said = tree.map(n => n.said);
    check([`${as('combobox')} Program mode`, `${as('option')} Race Meanings`, `${as('checkbox')} ICS Letters`,
           `${as('textbox')} Answer`].every(n => said.includes(n)),
          `${reader.engine}'s tree has the drop-down, its entries, a check box and the answer box by name`);
    const focus = tree.find(n => n.focused);
    check(focus?.said === `${as('textbox')} Answer`, `${reader.engine}'s tree names the focus: "${focus?.said}"`);
    const asked = tree.find(n => n.said === `${as('img')} Flag to name`);
    check(asked?.description, `${reader.engine}'s tree describes the flag asked: "${asked?.description}"`);
  }
  const controls = await until(() => { const all = described(); return all.length > 20 && all; }, null, 5) ?? [];
  for (const control of ['region Flag Quiz - Vexo', 'combobox Program mode', 'option Word Quiz',
                         'textbox Answer', 'img Flag to name', 'checkbox ICS Letters', 'button Flags Help'])
    check(controls.includes(control), `a screen reader hears "${control}"`);
  const named = await until(() => focused() === 'textbox Answer' && focused(), null, 5);
  check(named, `the focus is named from the start: "${named ?? await run(focused)}"`);
  const status = controls.find(c => /Score is \d \/ 3$/.test(c));
  check(status, `the previous answer reads as the window shows it: "${status?.replace(/\s+/g, ' ')}"`);
  const design = await run(() => document.getElementById('qt-shadow-container').shadowRoot
    .querySelector('.vexo-a11y[aria-label="Flag to name"]')?.title);
  check(design, `the flag asked is described in words: "${design}"`);
  // Every mode, picked from the list as a screen reader picks an entry.
  for (const mode of ['Word Quiz', 'Show Flags', 'Flag Meanings', 'Race Meanings', 'Flag Quiz']) {
    await activate(`option ${mode}`);
    const said = await until(name => document.getElementById('vexo-window').textContent === name &&
                                     described().includes(`region ${name}`) && !/ $/.test(focused()) && focused(),
                             `${mode} - Vexo`, 5);
    check(said, `${mode}, picked from the list: said as "${mode} - Vexo", the focus on "${said ?? await run(focused)}"`);
    if (mode === 'Word Quiz') {
      // The first key typed after a switch is taken.
      await type('q');
      const taken = await until(() => document.getElementById('qt-shadow-container').shadowRoot
        .querySelector('.vexo-a11y[role=textbox]')?.textContent === 'q', null, 5);
      check(taken, 'the first key typed after it is in the answer box');
      await press('Backspace');
    }
  }
  // The listing, each flag within its group.
  await activate('button Flags Help');
  const groups = await until(() => {
    const listing = document.getElementById('qt-shadow-container').shadowRoot
      .querySelector('.vexo-a11y[aria-label="Flags Listing"]');
    return listing && [...listing.querySelectorAll('[role=group]')]
      .map(g => `${g.getAttribute('aria-label')}: ${g.querySelectorAll('[role=img]').length}`);
  }, null, 5);
  check(groups?.includes('ICS Letters: 26'), `Flags Help opens the listing, its flags within their groups (${groups?.join(', ')})`);
  await press('Escape');
  check(await until(() => !described().includes('region Flags Listing'), null, 5), 'Escape closes it');
  // About: a dialog, OK focused, its links with their addresses.
  await activate('button About');
  const about = await until(() => described().includes('dialog About Vexo') && focused() === 'button OK', null, 5);
  check(about, `About opens as a dialog, the focus on "${await run(focused)}"`);
  if (reader) {
    const tree = await reader.tree();
    const focus = tree.find(n => n.focused);
    check(tree.some(n => n.said === `${as('dialog')} About Vexo`) && focus?.said === `${as('button')} OK`,
          `${reader.engine}'s tree has About as a dialog, the focus on "${focus?.said}"`);
  }
  const links = await run(() => [...document.getElementById('qt-shadow-container').shadowRoot
    .querySelectorAll('.vexo-a11y[href]')].map(a => a.href));
  check(links.includes('http://www.tobrin.net/vexo') && links.some(l => l.startsWith('mailto:vexo@tobrin.net')),
        `its links show their addresses (${links.join(', ')})`);
  await activate('link Web page www.tobrin.net/vexo');
  const tab = await opened();
  if (tab !== null)
    check(tab, 'its web link opens the web page');
  await activate('button OK');
  check(await until(() => !described().includes('dialog About Vexo'), null, 5), 'its OK closes it');
};
