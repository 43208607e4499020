// Invitations by token in the page against the real backend: a new user creates an account from
// the invitation and arrives in the project once the address is confirmed; an existing user signs
// in to accept; a workspace invitation taken through sign-in joins the workspace.
import assert from 'node:assert/strict';
import { createHash, randomBytes } from 'node:crypto';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { mailTo } from './support/outbox.mjs';
import { personalWorkspaceId, signedInUser, startStack } from './support/stack.mjs';

let stack;
let settingsDir;
let admin;
let ann;
let project;

before(async () => {
  // The verification mail returns to the page, which the test serves on a loopback port.
  settingsDir = await mkdtemp(join(tmpdir(), 'reelmark-invite-auth-'));
  const file = join(settingsDir, 'auth.json');
  await writeFile(file, JSON.stringify({ additional_redirect_urls: ['http://127.0.0.1:*/**'] }));
  process.env.REELMARK_AUTH_SETTINGS = file;
  stack = await startStack();
  admin = stack.backend.serviceClient();
  ann = await signedInUser(stack.backend, 'ann');
  const workspaceId = await personalWorkspaceId(stack.backend, ann);
  const created = await admin
    .from('projects')
    .insert({ title: 'Night Shoot', user_id: ann.userId, workspace_id: workspaceId })
    .select()
    .single();
  assert.equal(created.error, null);
  project = created.data;
});

after(async () => {
  await stack?.stop();
  await rm(settingsDir, { recursive: true, force: true });
});

// Invitations are made the way the inviting side stores them: only the token's hash is kept.
async function invite(table, row) {
  const token = randomBytes(32).toString('base64url');
  const hash = createHash('sha256').update(token, 'utf8').digest('hex');
  const { error } = await admin.from(table).insert({ ...row, invited_by: ann.userId, token_hash: hash });
  assert.equal(error, null, `${table}: ${error?.message}`);
  return token;
}

async function freshPage(path) {
  const page = await stack.browser.newPage();
  await page.goto(`${stack.site.url}/robots.txt`);
  await page.evaluate(() => {
    localStorage.clear();
    sessionStorage.clear();
  });
  await page.goto(`${stack.site.url}${path}`);
  return page;
}

async function signIn(page, email, password) {
  await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
  await page.getByLabel('Email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign in', exact: true }).click();
}

// Leaves the rest of the sign-up wizard the quickest way a user can: each step's skip, then
// exploring alone.
const WIZARD_SKIPS = [
  ['Set up your account', 'Skip for now'],
  ['Choose a look', 'Use defaults'],
  ['What will you create?', 'Skip'],
  ['What brings you here?', 'Skip'],
  ['Who do you usually collaborate with?', 'Skip'],
];

async function finishOnboarding(page) {
  for (const [heading, skip] of WIZARD_SKIPS) {
    await page.getByRole('heading', { name: heading }).waitFor();
    await page.getByRole('button', { name: skip, exact: true }).click();
  }
  await page.getByRole('button', { name: "I'll explore on my own" }).click();
}

const pendingToken = (page) => page.evaluate(() => localStorage.getItem('pendingInviteToken'));

const collaboratorRole = async (userId) =>
  (await admin.from('project_collaborators').select('role').eq('project_id', project.id).eq('user_id', userId).maybeSingle()).data?.role;

test('a new user creates an account from a project invitation and lands in the project once confirmed', { timeout: 180_000 }, async () => {
  const email = `newcomer-${Date.now()}@reelmark.test`;
  const token = await invite('project_invites', { project_id: project.id, email, role: 'editor' });
  const page = await freshPage(`/invite/${token}`);
  await page.getByRole('heading', { name: 'Project Invite' }).waitFor();
  assert.ok(await page.getByText('Ann Tester').isVisible());
  assert.ok(await page.getByText('"Night Shoot"').isVisible());
  assert.ok(await page.getByText('Role: Editor').isVisible());

  await page.getByRole('button', { name: 'Create an account' }).click();
  await page.waitForURL(`${stack.site.url}/signup?redirect=${encodeURIComponent(`/invite/${token}`)}`);
  assert.deepEqual(JSON.parse(await pendingToken(page)), { token, kind: 'project' });
  await page.getByLabel('First name').fill('Nia');
  await page.getByLabel('Last name').fill('Newcomer');
  await page.getByLabel('Email').fill(email);
  await page.getByLabel('Password', { exact: true }).fill('Clapper9board');
  await page.getByLabel('Repeat password').fill('Clapper9board');
  await page.getByRole('button', { name: 'Create Account' }).click();
  await page.getByRole('heading', { name: 'Check your inbox' }).waitFor();
  // The mail is opened in a tab of its own, as a mail reader would; the sign-up tab is done.
  await page.close();

  const mail = await mailTo(stack.backend, email);
  const linkPage = await stack.browser.newPage();
  await linkPage.goto(mail.link);
  await finishOnboarding(linkPage);
  await linkPage.waitForURL(`${stack.site.url}/project/${project.id}`);
  await linkPage.getByText('Invite accepted', { exact: true }).waitFor();
  assert.equal(await pendingToken(linkPage), null);
  const { data } = await admin.auth.admin.listUsers();
  const newcomer = data.users.find((user) => user.email === email);
  assert.equal(await collaboratorRole(newcomer.id), 'editor');

  // The used link now says so, and the stored token is never tried again.
  await linkPage.goto(`${stack.site.url}/invite/${token}`);
  await linkPage.getByRole('heading', { name: 'You are already a member' }).waitFor();
  assert.ok(await linkPage.getByText('Night Shoot').isVisible());
  await linkPage.close();
});

test('an existing user signs in to accept a project invitation', { timeout: 120_000 }, async () => {
  const bob = await signedInUser(stack.backend, 'bob');
  const token = await invite('project_invites', { project_id: project.id, email: bob.email, role: 'viewer' });
  const page = await freshPage(`/invite/${token}`);
  await page.getByRole('button', { name: 'Sign in to accept' }).click();
  await page.waitForURL(`${stack.site.url}/signin?redirect=${encodeURIComponent(`/invite/${token}`)}`);
  await signIn(page, bob.email, bob.password);
  await page.waitForURL(`${stack.site.url}/project/${project.id}`);
  await page.getByText('Invite accepted', { exact: true }).waitFor();
  assert.equal(await collaboratorRole(bob.userId), 'viewer');
  await page.close();
});

test('a workspace invitation taken through sign-in joins the workspace with the workspace function', { timeout: 120_000 }, async () => {
  const cara = await signedInUser(stack.backend, 'cara');
  const workspace = await admin.from('workspaces').insert({ name: 'Northern Films', owner_id: ann.userId }).select().single();
  assert.equal(workspace.error, null);
  const token = await invite('workspace_invites', { workspace_id: workspace.data.id, email: cara.email, role: 'member' });
  const page = await freshPage(`/invite/${token}`);
  await page.getByRole('heading', { name: 'Workspace Invite' }).waitFor();
  assert.ok(await page.getByText('"Northern Films"').isVisible());
  await page.getByRole('button', { name: 'Sign in to accept' }).click();
  assert.deepEqual(JSON.parse(await pendingToken(page)), { token, kind: 'workspace' });
  await signIn(page, cara.email, cara.password);
  await page.getByText('Joined Northern Films', { exact: true }).waitFor();

  const member = await admin
    .from('workspace_members')
    .select('role')
    .eq('workspace_id', workspace.data.id)
    .eq('user_id', cara.userId)
    .maybeSingle();
  assert.equal(member.data?.role, 'member');
  const stored = await admin.from('workspace_invites').select('status').eq('workspace_id', workspace.data.id).single();
  assert.equal(stored.data.status, 'accepted');
  const active = await page.evaluate((key) => localStorage.getItem(key), `reelmark.activeWorkspaceId.${cara.userId}`);
  assert.equal(active, workspace.data.id);
  assert.equal(await pendingToken(page), null);
  await page.close();
});
