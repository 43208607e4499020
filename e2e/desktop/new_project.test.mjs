// The road of a New Project pick in the real shell: on the signed-in frame the page's menu button
// pops the application menu, the pick New Project (real X key presses) opens the new-project
// wizard, its steps lead to the summary sheet with what was chosen, and Create Project stores the
// project, says so and opens the project's page. The embedded page reaches the backend address it
// was built for, so the test's backend answers there through the key gateway.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { after, before, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { promisify } from "node:util";

import { startBackend } from "../../backend/tests/support/backend.mjs";
import { startBackendGateway } from "./backendGateway.mjs";
import { shellHome, startShell, stopShell, waitFor } from "./harness.mjs";

const run = promisify(execFile);

let backend;
let gateway;
let user;
const shell = {};

before(async () => {
  backend = await startBackend();
  gateway = await startBackendGateway(backend);
  // A real account's session, for the page to hold as signed in.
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
  await gateway?.close();
  await backend?.stop();
});

const query = (selector) => shell.session.executeScript(`return document.querySelector(${JSON.stringify(selector)})?.textContent ?? null`);

async function click(selector) {
  const element = await waitFor(selector, () => shell.session.find(selector).catch(() => null));
  await shell.session.command("POST", `/element/${element}/click`, {});
}

// Runs `script` (its arguments after `args`) until it returns an element, then clicks it.
async function clickFound(what, script, args) {
  const element = await waitFor(what, async () => {
    const found = await shell.session.executeScript(script, args);
    return found && Object.values(found)[0];
  });
  await shell.session.command("POST", `/element/${element}/click`, {});
}

const clickButton = (label) =>
  clickFound(
    `the ${label} button`,
    "return [...document.querySelectorAll('[data-testid=new-project-wizard] button')].find((b) => b.textContent.trim() === arguments[0] && !b.disabled) ?? null",
    [label],
  );

// Picks an option of the wizard's select labelled `label` the way a user does: a click on it.
const choose = (label, option) =>
  clickFound(
    `the ${option} option of ${label}`,
    "const wizard = document.querySelector('[data-testid=new-project-wizard]');" +
      "const name = [...wizard.querySelectorAll('label')].find((l) => l.textContent.trim() === arguments[0]);" +
      "const select = name && (name.control ?? document.getElementById(name.htmlFor));" +
      "return (select && [...select.options].find((o) => o.textContent === arguments[1])) ?? null;",
    [label, option],
  );

test("New Project from the application menu stores the project and opens its page", { timeout: 150_000 }, async () => {
  await waitFor("the projects page", () => query("[data-testid=projects-page] h1"), { timeoutMs: 60_000 });
  await click("button[aria-label='Menu']");
  await sleep(300); // GTK grabs the keyboard once the popup maps
  for (const key of ["Down", "Right", "Return"]) await run("xdotool", ["key", "--delay", "40", key]); // File, New Project

  assert.equal(await waitFor("the wizard", () => query("[data-testid=new-project-wizard] h2")), "Initialize Project");
  const name = await shell.session.find("[data-testid=new-project-wizard] input[placeholder='Enter project name']");
  await shell.session.command("POST", `/element/${name}/value`, { text: "Desk Premiere" });
  await choose("Project Type", "Feature Film");
  await choose("Project Stage", "Production");
  // The web view may keep a select's list open after the pick; a click on the title closes it, so
  // that the list does not swallow the click on Next.
  await click("[data-testid=new-project-wizard] h2");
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

  await clickButton("Create Project");
  await waitFor("the Project initialized toast", () =>
    shell.session.executeScript("return document.body.innerText.includes('Project initialized')"),
  );
  const path = await waitFor("the project's page", async () => {
    const { pathname } = new URL(await shell.session.url());
    return /^\/project\/[0-9a-f-]{36}$/.test(pathname) && pathname;
  });
  await waitFor("the wizard to close", async () => (await query("[data-testid=new-project-wizard]")) === null);

  const admin = backend.serviceClient();
  const stored = await admin
    .from("projects")
    .select("title, type, stage, status, user_id, workspace_id")
    .eq("id", path.split("/").pop())
    .single();
  assert.equal(stored.error, null);
  const personal = await admin.from("workspaces").select("id").eq("owner_id", user.id).eq("type", "personal").single();
  assert.equal(personal.error, null);
  assert.deepEqual(stored.data, {
    title: "Desk Premiere",
    type: "Feature Film",
    stage: "Production",
    status: "Production",
    user_id: user.id,
    workspace_id: personal.data.id,
  });
});
