// Workspaces in Chromium against a real backend: New Workspace creates an organisation workspace
// and makes it active; Manage Workspace invites a teammate by username, whose mailed link joins
// them; the roster shows them without a reload, and the owner changes their role.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { mailTo } from './support/outbox.mjs';
import { signedInUser, startStack, signedInPage } from './support/stack.mjs';
import { recordToasts, toastShown } from './support/toasts.mjs';

let stack;
let owner;
let teammate;
before(async () => {
  stack = await startStack();
  owner = await signedInUser(stack.backend, 'founder');
  teammate = await signedInUser(stack.backend, 'grip');
  const named = await stack.backend.serviceClient().from('profiles').update({ username: 'grip_one' }).eq('id', teammate.userId);
  assert.equal(named.error, null);
});
after(async () => {
  await stack?.stop();
});

test('a new workspace, an invitation by username and a role change', { timeout: 300_000 }, async () => {
  const page = await signedInPage(stack, owner);
  try {
    await page.goto(`${stack.site.url}/`);
    const switcher = page.getByRole('complementary', { name: 'Primary navigation' }).getByRole('button', { name: 'Switch workspace' });
    await switcher.click();
    await page.getByRole('menuitem', { name: 'New Workspace' }).click();
    const create = page.getByRole('dialog', { name: 'New workspace' });
    await create.getByLabel('Workspace name').fill('  Harbour Crew ');
    await create.getByRole('button', { name: 'Create workspace' }).click();
    await create.waitFor({ state: 'detached' });
    await switcher.filter({ hasText: 'Harbour Crew' }).waitFor();

    await switcher.click();
    await page.getByRole('menuitem', { name: 'Manage Workspace' }).click();
    const manage = page.getByRole('dialog', { name: 'Manage workspace' });
    await manage.getByText('Founder Tester (you)').waitFor();
    await manage.getByLabel('Email or username').fill('@grip_one');
    await recordToasts(page);
    await manage.getByRole('button', { name: 'Send invite' }).click();
    const sent = await toastShown(page, /Invitation sent|Invite created/);
    assert.ok(
      sent.some((text) => text.includes('Invitation sent')),
      String(sent),
    );
    await manage.getByRole('button', { name: 'Cancel invitation to grip_one' }).waitFor();

    const mail = await mailTo(stack.backend, teammate.email);
    assert.ok(mail.inviteLink, mail.text);
    const client = stack.backend.client();
    await client.auth.setSession(teammate.session);
    const joined = await client.rpc('accept_workspace_invite', { p_token: mail.inviteLink.split('/invite/')[1] });
    assert.equal(joined.error, null);

    // The roster follows the backend's change on its own.
    const role = manage.getByRole('combobox', { name: 'Role for Grip Tester' });
    await role.waitFor();
    await manage.getByRole('button', { name: 'Cancel invitation to grip_one' }).waitFor({ state: 'detached' });
    await role.click();
    await page.getByRole('option', { name: 'Viewer' }).click();
    await role.filter({ hasText: 'Viewer' }).waitFor();
    const statuses = await toastShown(page, /Role updated|Failed to update role/);
    assert.ok(
      statuses.some((text) => text.includes('Role updated')),
      String(statuses),
    );
    const stored = await stack.backend
      .serviceClient()
      .from('workspace_members')
      .select('role')
      .eq('workspace_id', joined.data)
      .eq('user_id', teammate.userId)
      .single();
    assert.equal(stored.data.role, 'viewer');
  } finally {
    await page.close();
  }
});
