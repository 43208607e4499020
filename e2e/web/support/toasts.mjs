// The page's toasts as a user sees them, from both of its toast viewports. Every toast shown from
// now on is noted, so one that came and went while the test was busy (or before a slow machine
// drew its announcement) is still seen; the screen-reader announcer is not used, because it gives up after a second.
function installToastRecorder() {
  if (window.__shownToasts) return;
  const seen = (window.__shownToasts = []);
  const note = () => {
    for (const toast of document.querySelectorAll('[role=region] li, li[data-sonner-toast]')) {
      const text = toast.textContent ?? '';
      if (text && !seen.includes(text)) seen.push(text);
    }
  };
  const observe = () => {
    new MutationObserver(note).observe(document.body, { childList: true, subtree: true, characterData: true });
    note();
  };
  if (document.body) observe();
  else document.addEventListener('DOMContentLoaded', observe);
}

export async function recordToasts(page) {
  await page.evaluate(installToastRecorder);
}

// Notes the toasts of every document the page loads from now on, from its first moment.
export async function recordToastsFromLoad(page) {
  await page.addInitScript(installToastRecorder);
}

// Resolves with every toast text noted so far, once one of them matches `pattern` (within
// `timeout` ms, the page's default unless given); a timeout says which toasts the page showed.
export async function toastShown(page, pattern, { timeout } = {}) {
  try {
    await page.waitForFunction((source) => window.__shownToasts.some((text) => new RegExp(source).test(text)), pattern.source, { timeout });
  } catch (error) {
    const shown = await page.evaluate(() => window.__shownToasts).catch(() => 'unknown: the page is gone');
    throw new Error(`no toast matched ${pattern}; shown: ${JSON.stringify(shown)}`, { cause: error });
  }
  return page.evaluate(() => [...window.__shownToasts]);
}
