// What the program's page needs, checked in words that every browser reads
// (nothing newer than what Safari on iOS 12 parses), so that a browser too
// old for the loader says what it lacks instead of loading for ever. The
// loader, the script before this one, parses only in a current browser, and
// then leaves vexoStart behind.
(function () {
  'use strict';
  document.getElementById('again').addEventListener('click', function () {
    if (window.vexoRestart)
      window.vexoRestart();
    else
      location.reload();
  });
  var missing = [];
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compileStreaming !== 'function')
    missing.push('WebAssembly');
  if (typeof window.vexoStart !== 'function' || typeof fetch !== 'function' ||
      typeof TransformStream !== 'function')
    missing.push('a current JavaScript');
  if (!missing.length) {
    window.vexoStart();
    return;
  }
  // Every browser on an iPhone or iPad is Safari inside, which comes with iOS;
  // an iPad may call itself a Mac, with a touch screen.
  var apple = /iPad|iPhone|iPod/.test(navigator.userAgent) ||
    (navigator.platform === 'MacIntel' && navigator.maxTouchPoints > 1);
  var advice = apple
    ? 'On an iPhone or iPad every browser uses the Safari that comes with iOS: update iOS ' +
      '(Settings, General, Software Update), then open this page again.'
    : 'Open this page in one of those, or update this browser.';
  document.getElementById('screen').hidden = true;
  document.getElementById('splash').className = 'failed';
  document.getElementById('status').hidden = true;
  document.getElementById('alert').textContent = 'This browser cannot run Vexo: it lacks ' +
    missing.join(' and ') + ', which every current Chrome, Edge, Firefox and Safari has. ' + advice;
  var again = document.getElementById('again');
  again.hidden = false;
  again.focus();
})();
