// The share dashboard of the real app page against a real backend: the owner shares a document
// by a guest link from the dashboard, revokes it and brings it back, and reads those changes in
// the activity; the owner makes, revokes and recreates a public script link and exports the
// script from the PDF exports tab, and a call sheet once it is published; makes a call-sheet link
// for a chosen sheet, revokes and recreates it; an editor sees the
// dashboard without the activity; a viewer is turned away.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { nativeSnapshot } from './support/callsheetSnapshot.mjs';
import { clientOf, personalWorkspaceId, projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
const users = {};
let projectId;
let documentId;
let scriptId;

before(async () => {
  stack = await startStack();
  for (const name of ['sharer', 'cutter', 'watcher']) users[name] = await signedInUser(stack.backend, name);
  const admin = stack.backend.serviceClient();
  const workspaceId = await personalWorkspaceId(stack.backend, users.sharer);
  const project = await admin
    .from('projects')
    .insert({ title: 'Harbour Lights', user_id: users.sharer.userId, workspace_id: workspaceId })
    .select('id')
    .single();
  assert.ifError(project.error);
  projectId = project.data.id;
  const crew = await admin.from('project_collaborators').insert([
    { project_id: projectId, user_id: users.cutter.userId, role: 'editor' },
    { project_id: projectId, user_id: users.watcher.userId, role: 'viewer' },
  ]);
  assert.ifError(crew.error);
  const doc = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Treatment', created_by: users.sharer.userId })
    .select('id')
    .single();
  assert.ifError(doc.error);
  documentId = doc.data.id;
  const script = await admin
    .from('scripts')
    .insert({
      project_id: projectId,
      raw_content: 'INT. HARBOUR - NIGHT\n\nThe lights come on one by one.\n',
      created_by: users.sharer.userId,
    })
    .select('id')
    .single();
  assert.ifError(script.error);
  scriptId = script.data.id;
  const logged = await admin
    .from('project_activity_log')
    .insert({ project_id: projectId, actor_id: users.cutter.userId, surface: 'shotlist', action: 'shot_added', target_label: 'Shot 4A' });
  assert.ifError(logged.error);
});

after(async () => {
  await stack?.stop();
});

async function dashboardOf(user) {
  const page = await signedInPage(stack, user);
  await recordToastsFromLoad(page);
  await page.goto(`${stack.site.url}/project/${projectId}/shares`);
  return page;
}

async function storedLinks() {
  const { data, error } = await stack.backend
    .serviceClient()
    .from('document_share_links')
    .select('is_active, permission, project_id')
    .eq('document_id', documentId);
  assert.ifError(error);
  return data;
}

test('the owner creates, revokes and reactivates a document link and reads the activity', async () => {
  const page = await dashboardOf(users.sharer);
  const tabs = page.getByRole('tablist', { name: 'Sharing sections' });
  await tabs.getByRole('tab', { name: 'Document shares' }).click();
  await page.getByText('No document links yet.', { exact: false }).waitFor();

  await page.getByRole('button', { name: 'Create link' }).click();
  await page.getByRole('combobox', { name: 'Document' }).click();
  await page.getByRole('option', { name: 'Treatment' }).click();
  await page.getByRole('button', { name: 'Create link' }).click();
  await toastShown(page, /^Link ready/);
  const links = page.getByRole('table', { name: 'Document links' });
  await links.getByText('Active', { exact: true }).waitFor();
  await page.getByText('1 active of 1').waitFor();
  assert.deepEqual(await storedLinks(), [{ is_active: true, permission: 'edit', project_id: projectId }]);

  await links.getByRole('button', { name: 'Revoke link' }).click();
  const dialog = page.getByRole('alertdialog');
  await dialog.getByText('Guests on “Treatment” lose access immediately.', { exact: false }).waitFor();
  await dialog.getByRole('button', { name: 'Revoke link' }).click();
  await toastShown(page, /^Link revoked, guests disconnected/);
  await links.getByText('Revoked', { exact: true }).waitFor();
  await page.getByText('0 active of 1').waitFor();
  assert.deepEqual(await storedLinks(), [{ is_active: false, permission: 'edit', project_id: projectId }]);

  await links.getByRole('button', { name: 'Reactivate' }).click();
  await toastShown(page, /^Link reactivated/);
  await page.getByText('1 active of 1').waitFor();

  await tabs.getByRole('tab', { name: 'Activity' }).click();
  const activity = page.getByRole('table', { name: 'Activity' });
  await activity.getByText('added a shot').waitFor();
  await activity.getByText('Cutter Tester').waitFor();
  // The document link's own changes: made, revoked and brought back.
  await activity.getByText('created a share link').waitFor();
  await activity.getByText('revoked a share link').waitFor();
  await activity.getByText('updated a share link').waitFor();
  const events = await stack.backend.serviceClient().from('share_events').select('target_type, action, detail').eq('project_id', projectId);
  assert.ifError(events.error);
  assert.deepEqual(
    events.data
      .filter((event) => event.target_type === 'document')
      .map((event) => event.action)
      .sort(),
    ['created', 'revoked', 'updated'],
  );
  await page.close();
});

async function storedScriptLinks() {
  const { data, error } = await stack.backend
    .serviceClient()
    .from('script_shares')
    .select('label, is_active')
    .eq('script_id', scriptId)
    .order('created_at');
  assert.ifError(error);
  return data;
}

test('the owner makes, revokes and recreates a script link, and exports the script as a PDF', async () => {
  const page = await dashboardOf(users.sharer);
  await page.getByRole('heading', { name: 'Share this project' }).waitFor();
  await page.getByText('A read-only copy of the current script.').waitFor();
  await page.getByRole('group', { name: 'Script', exact: true }).getByRole('button', { name: 'Create link' }).click();
  const form = page.getByRole('group', { name: 'New script link' });
  await form.getByPlaceholder('Link label (optional)').fill('  Table read  ');
  await form.getByRole('button', { name: 'Create link' }).click();

  const links = page.getByRole('table', { name: 'Script links' });
  await links.getByText('Table read').waitFor();
  await links.getByText('Active', { exact: true }).waitFor();
  await page.getByText('Harbour Lights · 1 active link').waitFor();
  assert.deepEqual(await storedScriptLinks(), [{ label: 'Table read', is_active: true }]);

  await links.getByRole('button', { name: 'Revoke link' }).click();
  const dialog = page.getByRole('alertdialog');
  await dialog.getByText('Revoke 1 link?').waitFor();
  await dialog.getByRole('button', { name: 'Revoke link' }).click();
  await toastShown(page, /^Revoked 1 link$/);
  await links.getByText('Revoked', { exact: true }).waitFor();
  await page.getByText('0 active · 1 revoked').waitFor();

  await links.getByRole('button', { name: 'Recreate' }).click();
  await page.getByText('1 active · 1 revoked').waitFor();
  assert.deepEqual(await storedScriptLinks(), [
    { label: 'Table read', is_active: false },
    { label: 'Table read', is_active: true },
  ]);

  await page.getByRole('tablist', { name: 'Sharing sections' }).getByRole('tab', { name: 'PDF exports' }).click();
  await page.getByRole('button', { name: 'Export Script PDF' }).click();
  const downloaded = page.waitForEvent('download');
  await page.getByRole('group', { name: 'Export script PDF' }).getByRole('button', { name: 'Export PDF' }).click();
  const download = await downloaded;
  assert.equal(download.suggestedFilename(), 'Harbour-Lights-script.pdf');
  await page
    .getByRole('table', { name: 'Export history' })
    .getByText(/^Script( · |$)/)
    .waitFor();
  const history = await stack.backend.serviceClient().from('pdf_exports').select('page_type').eq('project_id', projectId);
  assert.ifError(history.error);
  assert.deepEqual(history.data, [{ page_type: 'script' }]);
  await page.close();
});

test('the owner makes a shot-list link in a project that never had a version, and revokes it from the bulk dock', async () => {
  const admin = stack.backend.serviceClient();
  const page = await dashboardOf(users.sharer);
  const section = page.getByRole('region', { name: 'Shot list' });
  await section.getByText('No shot list links yet.').waitFor();
  await section.getByRole('button', { name: 'Create link' }).click();
  const form = section.getByRole('group', { name: 'New shot list link' });
  await form.getByPlaceholder('Link label (optional)').fill('Camera team');
  await form.getByRole('button', { name: 'Create link' }).click();

  const links = page.getByRole('table', { name: 'Shot list links' });
  await links.getByText('Camera team').waitFor();
  await links.getByText('All scenes').waitFor();
  const versions = await admin.from('shotlist_versions').select('id, is_active').eq('project_id', projectId);
  assert.ifError(versions.error);
  assert.equal(versions.data.length, 1, 'the link made the project its first version');
  const stored = async () => {
    const { data, error } = await admin.from('shotlist_shares').select('label, is_active, version_id').eq('project_id', projectId);
    assert.ifError(error);
    return data;
  };
  assert.deepEqual(await stored(), [{ label: 'Camera team', is_active: true, version_id: versions.data[0].id }]);

  await links.getByRole('checkbox', { name: 'Select Camera team' }).check();
  const dock = page.getByRole('toolbar', { name: 'Selected links' });
  await dock.getByText('1 selected').waitFor();
  await dock.getByRole('button', { name: 'Revoke 1' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Revoke link' }).click();
  const toasts = await toastShown(page, /^Revoked 1 link$/);
  assert.ok(
    toasts.some((text) => text.includes('Share link revoked')),
    toasts.join(' | '),
  );
  assert.ok(!toasts.some((text) => text.includes('Share link updated')), toasts.join(' | '));
  await links.getByText('Revoked', { exact: true }).waitFor();
  assert.deepEqual(await stored(), [{ label: 'Camera team', is_active: false, version_id: versions.data[0].id }]);
  const events = await admin.from('share_events').select('action').eq('project_id', projectId).eq('target_type', 'shotlist');
  assert.ifError(events.error);
  assert.deepEqual(events.data.map((event) => event.action).sort(), ['created', 'revoked']);
  await page.close();
});

test("the owner exports a rich document's saved content from the PDF exports tab", async () => {
  const admin = stack.backend.serviceClient();
  const page = await dashboardOf(users.sharer);
  await page.getByRole('tablist', { name: 'Sharing sections' }).getByRole('tab', { name: 'PDF exports' }).click();
  await page.getByRole('button', { name: 'Export Document PDF' }).click();
  const form = page.getByRole('group', { name: 'Export document PDF' });
  await form.getByRole('combobox', { name: 'Document' }).click();
  await page.getByRole('option', { name: 'Treatment' }).click();
  await form.getByRole('button', { name: 'Export PDF' }).click();
  await form.getByText('This document has no saved content yet. Open it once so its content saves, then export it here.').waitFor();

  const blocks = [{ type: 'paragraph', content: [{ type: 'text', text: 'Lights along the harbour wall.', styles: {} }] }];
  const saved = await admin
    .from('documents')
    .update({ content: { blocknote: { version: 1, blocks, snapshotAt: new Date().toISOString() } } })
    .eq('id', documentId);
  assert.ifError(saved.error);
  const downloaded = page.waitForEvent('download');
  await form.getByRole('button', { name: 'Export PDF' }).click();
  const download = await downloaded;
  assert.equal(download.suggestedFilename(), 'Harbour-Lights-document.pdf');
  await page
    .getByRole('table', { name: 'Export history' })
    .getByText(/^Document · Treatment/)
    .waitFor();
  await page.close();
});

test('the owner exports a call sheet from the PDF exports tab once it is published', async () => {
  const admin = stack.backend.serviceClient();
  const quay = await projectWithMembers(stack.backend, users.sharer, 'Quay Nights');
  const sheet = await admin.from('callsheets').insert({ project_id: quay, title: 'Quay Day' }).select('id').single();
  assert.ifError(sheet.error);
  const page = await signedInPage(stack, users.sharer);
  await page.goto(`${stack.site.url}/project/${quay}/shares`);
  await page.getByRole('tablist', { name: 'Sharing sections' }).getByRole('tab', { name: 'PDF exports' }).click();
  await page.getByRole('button', { name: 'Export Callsheet PDF' }).click();
  const form = page.getByRole('group', { name: 'Export callsheet PDF' });
  const exportButton = form.getByRole('button', { name: 'Export PDF' });
  assert.equal(await exportButton.isDisabled(), true);
  await form.getByRole('combobox', { name: 'Callsheet' }).click();
  await page.getByRole('option', { name: 'Quay Day' }).click();
  await exportButton.click();
  await form.getByText('Publish the callsheet first, then export it here.').waitFor();

  const sharer = await clientOf(stack.backend, users.sharer);
  const published = await sharer.rpc('publish_callsheet_version', {
    p_callsheet_id: sheet.data.id,
    p_snapshot: nativeSnapshot('Quay Day'),
  });
  assert.ifError(published.error);
  const downloaded = page.waitForEvent('download');
  await exportButton.click();
  assert.equal((await downloaded).suggestedFilename(), 'Quay_Day.pdf');
  await page
    .getByRole('table', { name: 'Export history' })
    .getByText(/^Callsheet( · |$)/)
    .waitFor();
  const history = await admin.from('pdf_exports').select('page_type').eq('project_id', quay);
  assert.ifError(history.error);
  assert.deepEqual(history.data, [{ page_type: 'visual-callsheet' }]);
  await page.close();
});

test('the owner makes a call-sheet link for a chosen sheet, revokes it and recreates it', async () => {
  const admin = stack.backend.serviceClient();
  const pier = await projectWithMembers(stack.backend, users.sharer, 'Pier Mornings');
  const sheet = await admin.from('callsheets').insert({ project_id: pier, title: 'Pier Day' }).select('id').single();
  assert.ifError(sheet.error);
  const storedCallsheetLinks = async () => {
    const { data, error } = await admin
      .from('callsheet_share_links')
      .select('callsheet_id, label, is_active')
      .eq('callsheet_id', sheet.data.id)
      .order('created_at');
    assert.ifError(error);
    return data;
  };
  const page = await signedInPage(stack, users.sharer);
  await page.goto(`${stack.site.url}/project/${pier}/shares`);
  await page.getByRole('group', { name: 'Callsheet', exact: true }).getByRole('button', { name: 'Create link' }).click();
  const form = page.getByRole('group', { name: 'New callsheet link' });
  const create = form.getByRole('button', { name: 'Create link' });
  await form.getByRole('combobox', { name: 'Callsheet' }).waitFor();
  assert.equal(await create.isDisabled(), true);
  await form.getByRole('combobox', { name: 'Callsheet' }).click();
  await page.getByRole('option', { name: 'Pier Day' }).click();
  await form.getByPlaceholder('Link label (optional)').fill('Crew call');
  await create.click();

  const links = page.getByRole('table', { name: 'Callsheet links' });
  await links.getByText('Crew call').waitFor();
  assert.deepEqual(await storedCallsheetLinks(), [{ callsheet_id: sheet.data.id, label: 'Crew call', is_active: true }]);

  await links.getByRole('button', { name: 'Revoke link' }).click();
  await page.getByRole('alertdialog').getByRole('button', { name: 'Revoke link' }).click();
  await page.getByText('0 active · 1 revoked').waitFor();
  await links.getByRole('button', { name: 'Recreate' }).click();
  await page.getByText('1 active · 1 revoked').waitFor();
  assert.deepEqual(await storedCallsheetLinks(), [
    { callsheet_id: sheet.data.id, label: 'Crew call', is_active: false },
    { callsheet_id: sheet.data.id, label: 'Crew call', is_active: true },
  ]);
  await page.close();
});

test('an editor sees the dashboard without the activity, and a viewer is turned away', async () => {
  const editor = await dashboardOf(users.cutter);
  const tabs = editor.getByRole('tablist', { name: 'Sharing sections' });
  await tabs.getByRole('tab', { name: 'Document shares' }).waitFor();
  assert.equal(await tabs.getByRole('tab', { name: 'Activity' }).count(), 0);
  await editor.close();

  const viewer = await dashboardOf(users.watcher);
  await viewer.getByText("You don't have access to this page").waitFor();
  assert.equal(await viewer.getByRole('tablist', { name: 'Sharing sections' }).count(), 0);
  await viewer.close();
});
