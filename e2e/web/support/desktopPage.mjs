// A page told it runs inside the desktop shell, signed in as `user`: the shell's bridge as the
// page sees it, where every command answers and the calls are recorded in window.__desktopCalls.
import { sessionKey } from './stack.mjs';

function installDesktopBridge() {
  window.__desktopCalls = [];
  window.__REELMARK_DESKTOP__ = {
    invoke: async (command, args) => {
      window.__desktopCalls.push({ command, args });
      return command === 'plugin:window|is_maximized' ? false : null;
    },
    listen: async () => () => {},
    emit: async () => null,
  };
}

export async function desktopPage(stack, user) {
  const page = await stack.browser.newPage();
  page.setDefaultTimeout(60_000);
  await page.setViewportSize({ width: 1440, height: 900 });
  await page.addInitScript(installDesktopBridge);
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(([key, value]) => localStorage.setItem(key, value), [sessionKey(stack.backend), JSON.stringify(user.session)]);
  return page;
}
