// The public call-sheet page in Chromium against the real backend, for a visitor without an
// account: a link shows its published sheet as the printed document, scaled down to fit a phone
// with no sideways scrolling; an e-mailed confirm link confirms the recipient once, thanks them
// and drops its parameters from the address; a revoked link says the call sheet is unavailable.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { nativeSnapshot } from './support/callsheetSnapshot.mjs';
import { eventually, insertedId, ok } from './support/rows.mjs';
import { clientOf, projectWithMembers, signedInUser, startStack } from './support/stack.mjs';
import { recordToastsFromLoad, toastShown } from './support/toasts.mjs';

let stack;
let admin;
let planner;
let plannerClient;

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  planner = await signedInUser(stack.backend, 'planner');
  plannerClient = await clientOf(stack.backend, planner);
});

after(async () => {
  await stack?.stop();
});

// A call sheet published once, a link pinned to it and one e-mailed recipient of that link.
async function publishedSheet(title, sheetContent) {
  const projectId = await projectWithMembers(stack.backend, planner, 'Night Ferry');
  const sheetId = await insertedId(plannerClient, 'callsheets', { project_id: projectId, title });
  const link = ok(await plannerClient.from('callsheet_share_links').insert({ callsheet_id: sheetId }).select('id, token').single());
  ok(await plannerClient.rpc('publish_callsheet_version', { p_callsheet_id: sheetId, p_snapshot: nativeSnapshot(title, sheetContent) }));
  const recipient = ok(
    await admin
      .from('callsheet_email_recipients')
      .insert({ share_link_id: link.id, recipient_email: 'gaffer@example.test', sent_by: planner.userId })
      .select('id, tracking_token')
      .single(),
  );
  return { link, recipient };
}

async function phonePage() {
  const page = await stack.browser.newPage();
  page.setDefaultTimeout(60_000);
  await page.setViewportSize({ width: 390, height: 844 });
  return page;
}

test('a visitor sees the published sheet scaled to a phone, and an e-mailed confirm link confirms once', async () => {
  const { link, recipient } = await publishedSheet('Harbour Day');
  const page = await phonePage();
  await recordToastsFromLoad(page);
  await page.goto(`${stack.site.url}/share/callsheet/${link.token}?confirm=${recipient.tracking_token}&from=mail`);

  await page.getByText('Presence confirmed').waitFor();
  const toasts = await toastShown(page, /Your presence has been confirmed\. The production team has been notified\./);
  assert.equal(toasts.filter((text) => text.includes('Your presence has been confirmed')).length, 1);
  await page.waitForURL((url) => !url.searchParams.has('confirm'));
  const address = new URL(page.url());
  assert.deepEqual([...address.searchParams.keys()], ['from'], 'only the receipt parameters leave the address');

  const row = await eventually(
    async () => ok(await admin.from('callsheet_email_recipients').select('first_opened_at, confirmed_at').eq('id', recipient.id).single()),
    (value) => !!value.confirmed_at && !!value.first_opened_at,
    'the confirmation',
  );

  // The printed document, drawn at its own width and scaled to the phone's.
  const sheet = page.locator('.callsheet-document');
  await sheet.getByText('HARBOUR').first().waitFor();
  const scale = Number(await page.locator('[data-rk-sheet-scale]').getAttribute('data-rk-sheet-scale'));
  // About 46 %: the phone's width (less a scroll bar where one takes room) over the sheet's 850 px.
  assert.ok(scale > 0.43 && scale <= 390 / 850 + 0.001, `scale ${scale}`);
  const box = await sheet.boundingBox();
  assert.ok(Math.abs(box.width - 850 * scale) < 1 && box.width <= 390, `the sheet is ${box.width} px wide on screen`);
  const widths = await page.evaluate(() => {
    const scroller = document.querySelector('[data-rk-shared-callsheet-page]');
    return { scroll: scroller.scrollWidth, client: scroller.clientWidth, page: document.documentElement.scrollWidth };
  });
  assert.ok(widths.scroll <= widths.client && widths.page <= 390, `no sideways scrolling: ${JSON.stringify(widths)}`);

  // Reloading the cleaned address confirms nothing again.
  await page.reload();
  await sheet.getByText('HARBOUR').first().waitFor();
  assert.equal(await page.getByText('Presence confirmed').count(), 0);
  const after = ok(await admin.from('callsheet_email_recipients').select('confirmed_at').eq('id', recipient.id).single());
  assert.equal(after.confirmed_at, row.confirmed_at);
  await page.close();
});

test('an acknowledgement link waits for the click; a revoked link shows the call sheet as unavailable', async () => {
  const { link, recipient } = await publishedSheet('Pier Day');
  const page = await phonePage();
  await page.goto(`${stack.site.url}/share/callsheet/${link.token}?ack=${recipient.tracking_token}`);
  const bar = page.getByText('Please confirm you have received this callsheet and will be present');
  await bar.waitFor();
  await eventually(
    async () => ok(await admin.from('callsheet_email_recipients').select('first_opened_at, confirmed_at').eq('id', recipient.id).single()),
    (value) => !!value.first_opened_at && value.confirmed_at === null,
    'the open noted without a confirmation',
  );
  await page.getByRole('button', { name: 'Confirm presence' }).click();
  await page.getByText('Presence confirmed').waitFor();
  await eventually(
    async () => ok(await admin.from('callsheet_email_recipients').select('confirmed_at').eq('id', recipient.id).single()),
    (value) => !!value.confirmed_at,
    'the confirmation',
  );

  ok(await plannerClient.from('callsheet_share_links').update({ is_active: false }).eq('id', link.id));
  await page.goto(`${stack.site.url}/share/callsheet/${link.token}`);
  await page.getByRole('heading', { name: 'Callsheet unavailable' }).waitFor();
  await page.getByText('This link may be inactive or the callsheet has not been published yet.').waitFor();
  await page.close();
});

test('the sheet shows its crew and named key staff with the contacts it prints, and no one who is not on it', async () => {
  const crew = [
    { id: 'gia', name: 'Gia Lamp', role: 'Gaffer', status: 'confirmed', email: 'gia@example.test', phone: '+44 7700 900001' },
    { id: 'otto', name: 'Otto Absent', role: 'Best Boy', status: 'pending', email: 'otto@example.test', phone: '+44 7700 900003' },
    { id: 'pam', name: 'Pam Producer', role: 'Producer', status: 'confirmed', email: 'pam@example.test', phone: '+44 7700 900004' },
  ];
  const { link } = await publishedSheet('Crew Day', {
    blocks: [
      { id: 'h', type: 'header', config: {} },
      { id: 'p', type: 'production_info', config: {} },
      { id: 'c', type: 'crew_list', config: { columns: { email: true } } },
    ],
    crew,
    meta: {
      crewOverrides: [
        { crewId: 'otto', callTime: '', included: false },
        { crewId: 'pam', callTime: '', included: false },
      ],
    },
  });
  const page = await stack.browser.newPage();
  page.setDefaultTimeout(60_000);
  const answer = page.waitForResponse((response) => response.url().includes('/rpc/get_shared_callsheet'));
  await page.goto(`${stack.site.url}/share/callsheet/${link.token}`);
  const sheet = page.locator('.callsheet-document');
  await sheet.locator('[data-crew-id="gia"]').getByText('gia@example.test').waitFor();
  await sheet.locator('.cs-production-grid').getByText('Pam Producer').waitFor();
  await sheet.locator('.cs-production-grid').getByText('pam@example.test').waitFor();
  await sheet.locator('.cs-key-staff').getByText('Pam Producer').waitFor();

  const text = await sheet.innerText();
  for (const hidden of ['Otto Absent', 'otto@example.test', '+44 7700'])
    assert.ok(!text.includes(hidden), `the sheet leaves out ${hidden}`);
  const body = await (await answer).text();
  for (const hidden of ['Otto Absent', 'otto@example.test', '+44 7700', 'pending'])
    assert.ok(!body.includes(hidden), `the answer leaves out ${hidden}`);
  await page.close();
});
