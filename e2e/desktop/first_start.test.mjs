// A first start of the real shell: every frame captured from the screen from the shell page's first
// paint to the sign-in form shows something (the themed frame, then the form), never a blank one; and the look a
// new user picks during onboarding is kept as their appearance settings, so the application
// comes up in it after a restart. The embedded page reaches the backend address it was built
// for, so the test's backend answers there through the key gateway.
import assert from "node:assert/strict";
import { after, before, test } from "node:test";

import { startBackend } from "../../backend/tests/support/backend.mjs";
import { startBackendGateway } from "./backendGateway.mjs";
import { Driver, readShellLog, shellHome, shellProcesses, waitFor } from "./harness.mjs";
import { colourCount, startScreen } from "./screen.mjs";

let backend;
let gateway;
let screen;
let home;
let driver;
let session;

before(async () => {
  backend = await startBackend();
  gateway = await startBackendGateway(backend);
  // The frames are read from the screen of a display of the test's own, as the user sees them:
  // under the shared-memory renderer, WebKitWebDriver (2.50) now and then never answers one of a
  // run of screenshots, while the window is painted and the page answers scripts.
  screen = await startScreen();
  home = await shellHome();
  home.env.DISPLAY = screen.display;
  driver = await Driver.start(home);
});

after(async () => {
  await session?.end();
  await driver?.stop();
  await home?.remove();
  await screen?.stop();
  await gateway?.close();
  await backend?.stop();
});

const signInShown = "return document.querySelector('input[type=email]') !== null";
// The shell page's document has been read to its end (its frame and styles are in place).
const pageParsed = "return location.origin === 'http://localhost:17421' && document.readyState !== 'loading'";
const firstPainted = "return performance.getEntriesByName('first-contentful-paint').length > 0";

// The colours of the window as the screen shows it now.
const windowOnScreen = async () => colourCount(await screen.capture(await session.windowRect()));

test("the first start shows the themed frame and then the sign-in form, with no blank frame between", { timeout: 120_000 }, async () => {
  session = await driver.openSession();
  // Before the shell page arrives the web view holds only its own empty white; from the page's
  // first paint on every frame must show something.
  await waitFor("the shell page", () => session.executeScript(pageParsed).catch(() => false), { intervalMs: 10 });
  await waitFor("the shell page's first paint", () => session.executeScript(firstPainted).catch(() => false), { intervalMs: 10 });
  await session.afterPaint();
  const frames = [];
  for (;;) {
    frames.push(await windowOnScreen());
    if (await session.executeScript(signInShown).catch(() => false)) break;
  }
  frames.push(await windowOnScreen());
  await session.loaded();
  // No frame captured is a blank window (one colour, or mostly the web view's white).
  frames.forEach(({ colours, white }, index) => {
    assert.ok(colours > 1 && white < 0.5, `frame ${index + 1} of ${frames.length} is blank: ${colours} colours, ${white} white`);
  });

  // A fast start may show the form before the first capture, so the shell page's own first paint
  // is looked at by itself too: the page as served, without its scripts and its stylesheet (as
  // before they arrive), drawn over the window on the web view's own empty white.
  await session.executeAsyncScript(
    "const done = arguments[arguments.length - 1];" +
      "fetch('/').then((answer) => answer.text()).then((served) => {" +
      "  const page = served.replace(/<link rel=\"stylesheet\"[^>]*>/g, '');" +
      "  const frame = document.createElement('iframe');" +
      "  frame.setAttribute('sandbox', '');" +
      "  frame.style.cssText = 'position:fixed;inset:0;width:100vw;height:100vh;border:0;z-index:2147483647;background:#fff';" +
      "  frame.onload = () => requestAnimationFrame(() => requestAnimationFrame(() => done(true)));" +
      "  frame.srcdoc = page;" +
      "  document.body.append(frame);" +
      "});",
  );
  const first = await windowOnScreen();
  assert.ok(first.colours > 1 && first.white < 0.5, `the shell page's first paint is blank: ${JSON.stringify(first)}`);
});

test("the shell's menus and dialogs take the page's dark appearance and leave it with the page", { timeout: 60_000 }, async () => {
  const told = (appearance) => async () =>
    (await readShellLog(home)).text
      .split("\n")
      .filter((line) => line.includes(`menus and dialogs follow the page's ${appearance} appearance`)).length;
  const light = await told("light")();
  await session.executeScript("document.documentElement.classList.replace('light', 'dark')");
  await waitFor("the shell to follow the dark page", async () => (await told("dark")()) > 0);
  await session.executeScript("document.documentElement.classList.replace('dark', 'light')");
  await waitFor("the shell to follow the light page", async () => (await told("light")()) > light);
});

test("the look picked during onboarding is the application's after a restart", { timeout: 150_000 }, async () => {
  const user = await backend.signedInUser("look", { metadata: { full_name: "Look Tester" } });
  const admin = backend.serviceClient();
  const step = await admin.from("profiles").update({ onboarding_step: 4, onboarding_completed: false }).eq("id", user.id);
  if (step.error) throw step.error;
  const key = "sb-127-auth-token"; // the session key of the page's built-in backend address
  await session.executeScript("localStorage.setItem(arguments[0], arguments[1]); location.assign('/signup');", [
    key,
    JSON.stringify(user.session),
  ]);
  await session.loaded();
  const button =
    (script, args = []) =>
    async () => {
      const found = await session.executeScript(script, args);
      return found ? Object.values(found)[0] : null;
    };
  const card = (title) =>
    button("return [...document.querySelectorAll('button[aria-pressed]')].find((b) => b.textContent.startsWith(arguments[0])) ?? null", [
      title,
    ]);
  const pressed = (find) => async () => {
    const element = await find();
    return element !== null && (await session.command("GET", `/element/${element}/attribute/aria-pressed`)) === "true";
  };
  // The step slides in and a choice recolours it in a transition; a click made before either
  // settles ("not interactable") is made again, until `done` holds (or once it went through).
  const clickWhenReady = (what, find, done) =>
    waitFor(what, async () => {
      if (done && (await done())) return true;
      const element = await find();
      if (!element) return false;
      try {
        await session.command("POST", `/element/${element}/click`, {});
      } catch (error) {
        if (String(error.message).includes("element not interactable")) return false;
        throw error;
      }
      return done === undefined;
    });
  await clickWhenReady("the Light card chosen", card("Light"), pressed(card("Light")));
  await clickWhenReady("the Warm card chosen", card("Warm"), pressed(card("Warm")));
  await clickWhenReady(
    "Continue",
    button("return [...document.querySelectorAll('button')].find((b) => b.textContent.trim() === 'Continue') ?? null"),
  );
  await waitFor("the appearance settings", async () => {
    const { data } = await admin.from("user_settings").select("theme, theme_variant").eq("user_id", user.id).maybeSingle();
    return data?.theme === "light" && data?.theme_variant === "warm";
  });

  // The page's own copy of the look is dropped, so what comes back comes from the settings.
  await session.executeScript("localStorage.removeItem('reelmark-theme'); localStorage.removeItem('reelmark-theme-variant');");
  await session.end();
  // A shell still running would take the next launch as a second instance and keep it.
  await waitFor("the shell to exit", async () => (await shellProcesses(home)).length === 0);
  session = await driver.openSession();
  await session.loaded();
  await waitFor("the stored look", async () => {
    const look = await session.executeScript(
      "return [document.documentElement.className, localStorage.getItem('reelmark-theme'), localStorage.getItem('reelmark-theme-variant')]",
    );
    return look[0].split(" ").includes("warm") && look[0].split(" ").includes("light") && look[1] === "light" && look[2] === "warm";
  });
});
