// The road of a New Project pick in the real shell, as far as the shell carries it: on the
// signed-in frame the page's menu button pops the application menu, the pick New Project (real X
// key presses) opens the new-project wizard, and its steps lead to the summary sheet with what was
// typed. (The embedded page reaches only the backend it was built for, so storing the project is
// left to the browser test of the same road.)
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { after, before, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";

import { startBackend } from "../../backend/tests/support/backend.mjs";
import { shellHome, startShell, stopShell, waitFor } from "./harness.mjs";

const run = promisify(execFile);

let backend;
let user;
const shell = {};

before(async () => {
  // A real account's session, for the page to hold as signed in.
  backend = await startBackend();
  user = await backend.signedInUser("desk", { metadata: { full_name: "Desk Tester" } });
  shell.home = await shellHome();
  Object.assign(shell, await startShell(shell.home));
  const key = "sb-127-auth-token"; // the session key of the page's built-in backend address
  await shell.session.executeScript("localStorage.setItem(arguments[0], arguments[1]); location.assign('/');", [
    key,
    JSON.stringify(user.session),
  ]);
  await shell.session.loaded();
});

after(async () => {
  await stopShell(shell);
  await backend?.stop();
});

const query = (selector) => shell.session.executeScript(`return document.querySelector(${JSON.stringify(selector)})?.textContent ?? null`);

async function click(selector) {
  const element = await waitFor(selector, () => shell.session.find(selector).catch(() => null));
  await shell.session.command("POST", `/element/${element}/click`, {});
}

async function clickButton(label) {
  const element = await waitFor(`the ${label} button`, async () => {
    const found = await shell.session.executeScript(
      "return [...document.querySelectorAll('[data-testid=new-project-wizard] button')].find((b) => b.textContent.trim() === arguments[0] && !b.disabled) ?? null",
      [label],
    );
    return found && Object.values(found)[0];
  });
  await shell.session.command("POST", `/element/${element}/click`, {});
}

test("New Project from the application menu opens the wizard over the signed-in frame", { timeout: 150_000 }, async () => {
  await waitFor("the projects page", () => query("[data-testid=projects-page] h1"), { timeoutMs: 60_000 });
  await click("button[aria-label='Menu']");
  await sleep(300); // GTK grabs the keyboard once the popup maps
  for (const key of ["Down", "Right", "Return"]) await run("xdotool", ["key", "--delay", "40", key]); // File, New Project

  assert.equal(await waitFor("the wizard", () => query("[data-testid=new-project-wizard] h2")), "Initialize Project");
  const name = await shell.session.find("[data-testid=new-project-wizard] input[placeholder='Enter project name']");
  await shell.session.command("POST", `/element/${name}/value`, { text: "Desk Premiere" });
  await clickButton("Next");
  await clickButton("Next");
  const sheet = await waitFor("the summary sheet", () =>
    shell.session.executeScript(
      "const sheet = document.querySelector('[data-testid=new-project-wizard] dl');" +
        "return sheet && Object.fromEntries([...sheet.querySelectorAll('dt')].map((t) => [t.textContent, t.nextElementSibling.textContent]));",
    ),
  );
  assert.equal(sheet.Name, "Desk Premiere");
  assert.equal(sheet.Director, "—");

  await clickButton("Cancel");
  await waitFor("the wizard to close", async () => (await query("[data-testid=new-project-wizard]")) === null);
});
