// The documents page in Chromium against a real backend: a Word document, a workbook and an
// image dropped together become two rich documents and a file document; a dropped slide deck
// becomes a slides document holding the deck; deleting a folder that
// holds a document and choosing "Move to Unfiled" keeps the document, unfiled; a guest of a
// view link cannot write the shared document, nor one of an edit link once it is revoked;
// guests who join a shared beat board through its link pages edit it live on an edit link and
// only read it on a view link, and the member's save pictures the board; a guest opens a board no
// member has opened yet, in its empty state; a card dragged onto a
// folder tile is filed there, pinned documents are dragged into a new order in the sidebar, and
// the table view deletes a whole selection from its dock.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import JSZip from 'jszip';

import { launchChromium } from './support/browser.mjs';
import { personalWorkspaceId, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
let admin;
let projectId;

const PNG_1X1 = 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg==';

// The smallest Word document the reader takes: one heading and one paragraph.
async function docxFile() {
  const zip = new JSZip();
  zip.file(
    '[Content_Types].xml',
    '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>',
  );
  zip.file(
    '_rels/.rels',
    '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>',
  );
  zip.file(
    'word/document.xml',
    '<?xml version="1.0" encoding="UTF-8"?><w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body><w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>Night Exterior</w:t></w:r></w:p><w:p><w:r><w:rPr><w:b/></w:rPr><w:t>Rain</w:t></w:r><w:r><w:t xml:space="preserve"> on the harbour.</w:t></w:r></w:p></w:body></w:document>',
  );
  return zip.generateAsync({ type: 'base64' });
}

// A workbook of one sheet with two rows.
async function xlsxFile() {
  const zip = new JSZip();
  zip.file(
    '[Content_Types].xml',
    '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/></Types>',
  );
  zip.file(
    '_rels/.rels',
    '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>',
  );
  zip.file(
    'xl/workbook.xml',
    '<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Gear" sheetId="1" r:id="rId1"/></sheets></workbook>',
  );
  zip.file(
    'xl/_rels/workbook.xml.rels',
    '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>',
  );
  zip.file(
    'xl/worksheets/sheet1.xml',
    '<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>Item</t></is></c><c r="B1" t="inlineStr"><is><t>Qty</t></is></c></row><row r="2"><c r="A2" t="inlineStr"><is><t>Sandbag</t></is></c><c r="B2"><v>12</v></c></row></sheetData></worksheet>',
  );
  return zip.generateAsync({ type: 'base64' });
}

// A deck of one slide: a title and a picture.
async function pptxFile() {
  const ns =
    'xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" xmlns:p="http://schemas.openxmlformats.org/presentationml/2006/main"';
  const rels = (entries) =>
    `<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">${entries.map(([id, type, target]) => `<Relationship Id="${id}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/${type}" Target="${target}"/>`).join('')}</Relationships>`;
  const zip = new JSZip();
  zip.file(
    'ppt/presentation.xml',
    `<p:presentation ${ns}><p:sldIdLst><p:sldId id="256" r:id="rId1"/></p:sldIdLst><p:sldSz cx="12192000" cy="6858000"/></p:presentation>`,
  );
  zip.file('ppt/_rels/presentation.xml.rels', rels([['rId1', 'slide', 'slides/slide1.xml']]));
  zip.file(
    'ppt/slides/slide1.xml',
    `<p:sld ${ns}><p:cSld><p:spTree><p:sp><p:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="6096000" cy="1000000"/></a:xfrm></p:spPr><p:txBody><a:p><a:r><a:rPr sz="1800"/><a:t>Harbour pitch</a:t></a:r></a:p></p:txBody></p:sp><p:pic><p:blipFill><a:blip r:embed="rImg"/></p:blipFill><p:spPr><a:xfrm><a:off x="0" y="3429000"/><a:ext cx="1000000" cy="1000000"/></a:xfrm></p:spPr></p:pic></p:spTree></p:cSld></p:sld>`,
  );
  zip.file('ppt/slides/_rels/slide1.xml.rels', rels([['rImg', 'image', '../media/image1.png']]));
  zip.file('ppt/media/image1.png', PNG_1X1, { base64: true });
  return zip.generateAsync({ type: 'base64' });
}

// Drops files on the documents page as a user's drag from the desktop would.
async function dropFiles(page, files) {
  const transfer = await page.evaluateHandle((list) => {
    const data = new DataTransfer();
    for (const { name, type, base64 } of list) {
      data.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], name, { type }));
    }
    return data;
  }, files);
  const hub = page.getByTestId('documents-hub');
  await hub.dispatchEvent('dragenter', { dataTransfer: transfer });
  await hub.dispatchEvent('dragover', { dataTransfer: transfer });
  await hub.dispatchEvent('drop', { dataTransfer: transfer });
}

// Polls until the read yields a value, for as long as the page waits of these tests.
async function eventually(read, what) {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const value = await read();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`still waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

const documentsOf = async () => {
  const { data, error } = await admin
    .from('documents')
    .select('id, type, title, content, file_path, folder_id')
    .eq('project_id', projectId)
    .order('title');
  assert.equal(error, null);
  return data;
};

before(async () => {
  stack = await startStack();
  admin = stack.backend.serviceClient();
  user = await signedInUser(stack.backend, 'documents');
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  const project = await admin
    .from('projects')
    .insert({ title: 'Harbour Lights', user_id: user.userId, workspace_id: workspaceId })
    .select('id')
    .single();
  assert.equal(project.error, null);
  projectId = project.data.id;
});

after(async () => {
  await stack?.stop();
});

test('a Word document, a workbook and an image dropped together become documents', async () => {
  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/project/${projectId}/documents`);
  await page.getByText('Create your first document').waitFor();

  await dropFiles(page, [
    { name: 'scene-notes.docx', type: 'application/vnd.openxmlformats-officedocument.wordprocessingml.document', base64: await docxFile() },
    { name: 'gear.xlsx', type: '', base64: await xlsxFile() },
    { name: 'still.PNG', type: '', base64: PNG_1X1 },
  ]);
  await page.getByText('Imported scene-notes.docx.').waitFor();
  await page.getByText('Imported gear.xlsx.').waitFor();
  await page.getByText('Uploaded 1 file.').waitFor();
  for (const title of ['scene-notes', 'gear', 'still']) await page.getByRole('button', { name: title, exact: true }).waitFor();
  assert.match(page.url(), /\/documents$/, 'several files open nothing');

  const [gear, notes, still] = await documentsOf();
  assert.deepEqual(notes.content.blocknote.blocks, [
    { type: 'heading', props: { level: 1 }, content: ['Night Exterior'] },
    { type: 'paragraph', content: [{ type: 'text', text: 'Rain', styles: { bold: true } }, ' on the harbour.'] },
  ]);
  assert.deepEqual(gear.content.blocknote.blocks, [
    { type: 'table', content: { type: 'tableContent', rows: [{ cells: [['Item'], ['Qty']] }, { cells: [['Sandbag'], ['12']] }] } },
  ]);
  assert.equal(still.type, 'file');
  assert.match(still.file_path, new RegExp(`^project/${projectId}/documents/${still.id}/uploads/\\d+-[0-9a-f-]+-still\\.PNG$`));

  await page.getByRole('button', { name: 'scene-notes', exact: true }).click();
  await page.getByTestId('rich-document-editor').getByRole('heading', { name: 'Night Exterior' }).waitFor();
  await page.close();
});

test('a dropped slide deck becomes a slides document holding the deck for the slides editor', async () => {
  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/project/${projectId}/documents`);
  await page.getByTestId('documents-hub').waitFor();
  await dropFiles(page, [{ name: 'pitch.pptx', type: '', base64: await pptxFile() }]);
  // The one imported file opens; the deck is stored once its picture has had its upload.
  await page.waitForURL(/\/documents\/[0-9a-f-]{36}$/);
  const documentId = page.url().split('/').pop();
  let content = null;
  while (!content?.pendingPptxImport) {
    const row = await admin.from('documents').select('type, title, content').eq('id', documentId).single();
    assert.equal(row.error, null);
    assert.deepEqual([row.data.type, row.data.title], ['slides', 'pitch']);
    content = row.data.content;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  const [slide] = content.pendingPptxImport.slides;
  assert.equal(content.pendingPptxImport.v, 2);
  assert.deepEqual(
    slide.shapes.map((shape) => [shape.kind, shape.plainText ?? shape.label, shape.size]),
    [
      ['text', 'Harbour pitch', 'l'],
      // This stack runs no canvas sync service, so the picture has nowhere to go.
      ['placeholder', 'Image could not be imported', undefined],
    ],
  );
  await page.close();
});

test('deleting a folder with "Move to Unfiled" keeps its document, unfiled', async () => {
  const folder = await admin
    .from('document_folders')
    .insert({ project_id: projectId, name: 'Treatments', created_by: user.userId })
    .select('id')
    .single();
  assert.equal(folder.error, null);
  const doc = await admin
    .from('documents')
    .insert({ project_id: projectId, folder_id: folder.data.id, type: 'richdoc', title: 'Draft two', created_by: user.userId })
    .select('id')
    .single();
  assert.equal(doc.error, null);

  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/project/${projectId}/documents`);
  const tile = page.locator(`[data-document_folder-id="${folder.data.id}"]`);
  await tile.getByText('1 item').waitFor();
  await tile.hover();
  await tile.getByRole('button', { name: 'Folder actions' }).click();
  await page.getByRole('menuitem', { name: 'Delete folder' }).click();
  const dialog = page.getByRole('alertdialog');
  await dialog.getByText('This folder contains 1 document. Choose how to proceed.').waitFor();
  await dialog.getByRole('button', { name: /Move to Unfiled/ }).click();
  await page.getByText('Folder removed. Documents moved to Unfiled.').waitFor();
  await page.getByRole('button', { name: 'Draft two', exact: true }).waitFor();

  const gone = await admin.from('document_folders').select('id').eq('id', folder.data.id);
  assert.deepEqual(gone.data, []);
  const kept = await admin.from('documents').select('folder_id').eq('id', doc.data.id).single();
  assert.equal(kept.data.folder_id, null);
  await page.close();
});

test('a view-link guest cannot write, and an edit link stops writing once revoked', async () => {
  const doc = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Shared treatment', created_by: user.userId })
    .select('id')
    .single();
  const links = {};
  for (const permission of ['view', 'edit']) {
    const link = await admin
      .from('document_share_links')
      .insert({ document_id: doc.data.id, project_id: projectId, created_by: user.userId, permission })
      .select('id, token')
      .single();
    links[permission] = link.data;
  }

  // The guest's browser: the page's own origin, no account.
  const page = await stack.browser.newPage();
  await page.goto(`${stack.site.url}/robots.txt`);
  const ask = (name, body) =>
    page.evaluate(
      async ({ url, key, name, body }) => {
        const answer = await fetch(`${url}/functions/v1/${name}`, {
          method: 'POST',
          headers: { apikey: key, authorization: `Bearer ${key}`, 'content-type': 'application/json' },
          body: JSON.stringify(body),
        });
        return { status: answer.status, body: await answer.json() };
      },
      { url: stack.backend.url, key: stack.backend.anonKey, name, body },
    );
  const guests = {};
  for (const permission of ['view', 'edit']) {
    const joined = await ask('validate-share-link', {
      action: 'register',
      token: links[permission].token,
      displayName: 'Visiting grip',
      avatarColor: '#3B82F6',
    });
    assert.equal(joined.status, 200);
    guests[permission] = { token: links[permission].token, guestCookieId: joined.body.guestSecret };
  }
  const patch = (guest) => ask('guest-document-sync', { action: 'patch', ...guest, content: { blocknote: { version: 1, blocks: [] } } });

  assert.deepEqual(await patch(guests.view), { status: 403, body: { error: 'read_only' } });
  assert.equal((await patch(guests.edit)).status, 200);
  assert.equal((await admin.from('document_share_links').update({ is_active: false }).eq('id', links.edit.id)).error, null);
  assert.deepEqual(await patch(guests.edit), { status: 403, body: { error: 'invalid_link' } });
  await page.close();
});

// The board's beat titles as a page shows them, once it shows any.
const beatTitles = (page) => page.locator('[data-beat-id] input[data-yjs-bound-text="title"]');

// A guest's own browser, with nothing stored: the link's landing page, a name, and the join
// button into the board.
async function joinAsGuest(browser, token, name, title = 'Story beats') {
  const page = await (await browser.newContext()).newPage();
  page.setDefaultTimeout(60_000);
  await page.goto(`${stack.site.url}/share/doc/${token}`);
  await page.getByText("You've been invited to collaborate on").waitFor();
  await page.getByText(`"${title}"`).waitFor();
  const join = page.getByRole('button', { name: 'Join Beat Board →' });
  await join.click();
  await page.getByText('Please enter your name').waitFor();
  await page.getByLabel('Your name').fill(name);
  await join.click();
  await page.waitForURL(`**/share/doc/${token}/canvas`);
  await beatTitles(page).first().waitFor();
  return page;
}

test('guests join a shared beat board: an edit link edits it live, a view link only reads it', async () => {
  const board = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'beatboard', title: 'Story beats', created_by: user.userId })
    .select('id')
    .single();
  assert.equal(board.error, null);
  const tokens = {};
  for (const permission of ['edit', 'view']) {
    const link = await admin
      .from('document_share_links')
      .insert({ document_id: board.data.id, project_id: projectId, created_by: user.userId, permission })
      .select('token')
      .single();
    assert.equal(link.error, null);
    tokens[permission] = link.data.token;
  }

  const member = await signedInPage(stack, user);
  await member.goto(`${stack.site.url}/project/${projectId}/documents/${board.data.id}`);
  await beatTitles(member).first().fill('Cold open');

  const guests = await launchChromium();
  const editor = await joinAsGuest(guests, tokens.edit, 'Visiting grip');
  const guestTitle = beatTitles(editor).first();
  await editor.waitForFunction(() => document.querySelector('[data-beat-id] input[data-yjs-bound-text="title"]')?.value === 'Cold open');
  await guestTitle.fill('Harbour at dawn');
  await member.waitForFunction(
    () => document.querySelector('[data-beat-id] input[data-yjs-bound-text="title"]')?.value === 'Harbour at dawn',
  );
  // The guest's patch stores the board too, for those who open it later.
  await editor.waitForFunction(
    async ({ url, key, token, secret }) => {
      const answer = await fetch(`${url}/functions/v1/guest-document-sync`, {
        method: 'POST',
        headers: { apikey: key, authorization: `Bearer ${key}`, 'content-type': 'application/json' },
        body: JSON.stringify({ action: 'load', token, guestCookieId: secret, since: null }),
      });
      const snapshot = await answer.json();
      return snapshot.content?.beats?.[0]?.title === 'Harbour at dawn';
    },
    {
      url: stack.backend.url,
      key: stack.backend.anonKey,
      token: tokens.edit,
      secret: await editor.evaluate((token) => localStorage.getItem(`reelmark_guest_secret:${token}`), tokens.edit),
    },
    { polling: 500 },
  );

  const viewer = await joinAsGuest(guests, tokens.view, 'Location scout');
  const shownTitle = beatTitles(viewer).first();
  await viewer.waitForFunction(
    () => document.querySelector('[data-beat-id] input[data-yjs-bound-text="title"]')?.value === 'Harbour at dawn',
  );
  assert.equal(await shownTitle.getAttribute('readonly'), '');
  await shownTitle.click();
  await viewer.keyboard.type('SCOUT WAS HERE');
  assert.equal(await shownTitle.inputValue(), 'Harbour at dawn');
  assert.equal(await viewer.getByRole('button', { name: 'Add Beat' }).count(), 0);

  // The member's save also pictured the board for its card.
  const thumb = await eventually(
    async () => (await admin.from('documents').select('thumb_path').eq('id', board.data.id).single()).data.thumb_path,
  );
  assert.match(thumb, new RegExp(`^project/${projectId}/documents/${board.data.id}/uploads/thumb-\\d+-[0-9a-f-]+\\.png$`));

  await member.close();
  await guests.close();
});

test('a guest opens a beat board no member has opened yet, and a member later finds the same one beat', async () => {
  const board = await admin
    .from('documents')
    .insert({ project_id: projectId, type: 'beatboard', title: 'Unopened beats', created_by: user.userId })
    .select('id')
    .single();
  assert.equal(board.error, null);
  const link = await admin
    .from('document_share_links')
    .insert({ document_id: board.data.id, project_id: projectId, created_by: user.userId, permission: 'edit' })
    .select('token')
    .single();
  assert.equal(link.error, null);

  const guests = await launchChromium();
  const guest = await joinAsGuest(guests, link.data.token, 'Night runner', 'Unopened beats');
  assert.equal(await beatTitles(guest).count(), 1);
  assert.equal(await beatTitles(guest).first().inputValue(), '');
  await beatTitles(guest).first().fill('Opening night');

  // A member who opens the board later sees the guest's beat once, not beside a beat of their own.
  const member = await signedInPage(stack, user);
  await member.goto(`${stack.site.url}/project/${projectId}/documents/${board.data.id}`);
  await member.waitForFunction(
    () => document.querySelector('[data-beat-id] input[data-yjs-bound-text="title"]')?.value === 'Opening night',
    null,
    { timeout: 60_000 },
  );
  assert.equal(await beatTitles(member).count(), 1);

  await member.close();
  await guests.close();
});

test('a card dragged onto a folder is filed there, pinned cards are reordered in the sidebar, and the table view deletes a selection from the dock', async () => {
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  const project = await admin
    .from('projects')
    .insert({ title: 'Pier Nine', user_id: user.userId, workspace_id: workspaceId })
    .select('id')
    .single();
  const pier = project.data.id;
  const folder = await admin
    .from('document_folders')
    .insert({ project_id: pier, name: 'Storyboards', created_by: user.userId })
    .select('id')
    .single();
  const inserted = await admin
    .from('documents')
    .insert(['Alpha', 'Bravo', 'Charlie'].map((title) => ({ project_id: pier, type: 'richdoc', title, created_by: user.userId })))
    .select('id, title');
  assert.equal(inserted.error, null);
  const idOf = Object.fromEntries(inserted.data.map((row) => [row.title, row.id]));

  const page = await signedInPage(stack, user);
  await page.goto(`${stack.site.url}/project/${pier}/documents`);
  const card = page.locator(`[data-document-id="${idOf.Alpha}"]`);
  const tile = page.locator(`[data-document_folder-id="${folder.data.id}"]`);
  await tile.getByText('0 items').waitFor();
  const from = await card.boundingBox();
  const to = await tile.boundingBox();
  await page.mouse.move(from.x + from.width / 2, from.y + from.height / 2);
  await page.mouse.down();
  await page.mouse.move(from.x + from.width / 2 + 20, from.y + from.height / 2, { steps: 4 });
  await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 12 });
  await tile.and(page.locator('[data-drop-over="true"]')).waitFor();
  await page.mouse.up();
  await page.getByText('Moved to folder.').waitFor();
  await tile.getByText('1 item').waitFor();
  const filed = await admin.from('documents').select('folder_id').eq('id', idOf.Alpha).single();
  assert.equal(filed.data.folder_id, folder.data.id);
  assert.match(page.url(), /\/documents$/, 'dragging a card does not open it');

  // Pinned cards join the sidebar, where dragging the first below the second swaps them.
  for (const title of ['Bravo', 'Charlie']) {
    const pinned = page.locator(`[data-document-id="${idOf[title]}"]`);
    await pinned.hover();
    await pinned.getByRole('button', { name: 'Pin document' }).click();
    await pinned.getByRole('button', { name: 'Unpin document' }).waitFor();
  }
  const pins = page.getByRole('region', { name: 'Pinned' }).getByRole('listitem');
  await pins.nth(1).waitFor();
  const [first, second] = [await pins.nth(0).innerText(), await pins.nth(1).innerText()];
  const [top, below] = [await pins.nth(0).boundingBox(), await pins.nth(1).boundingBox()];
  await page.mouse.move(top.x + top.width / 2, top.y + top.height / 2);
  await page.mouse.down();
  await page.mouse.move(top.x + top.width / 2, top.y + top.height / 2 + 8, { steps: 3 });
  await page.mouse.move(below.x + below.width / 2, below.y + below.height / 2 + 4, { steps: 8 });
  await page.mouse.up();
  await pins.nth(0).getByText(second.trim()).waitFor();
  const order = await eventually(async () => {
    const { data } = await admin.from('documents').select('title, pin_order').eq('project_id', pier).eq('is_pinned', true);
    return data.every((row) => row.pin_order !== null) && data;
  }, 'the stored pin order');
  assert.deepEqual(Object.fromEntries(order.map((row) => [row.title, row.pin_order])), { [second.trim()]: 0, [first.trim()]: 1 });

  // A document's own Delete asks first, and Cancel keeps the document.
  await page.locator(`[data-document-id="${idOf.Bravo}"]`).click({ button: 'right' });
  await page.getByRole('menuitem', { name: 'Delete' }).click();
  const asked = page.getByRole('alertdialog');
  await asked.getByText('Delete “Bravo”?').waitFor();
  await asked.getByRole('button', { name: 'Cancel' }).click();
  await asked.waitFor({ state: 'detached' });
  assert.equal((await admin.from('documents').select('id').eq('id', idOf.Bravo)).data.length, 1);

  await page.getByRole('tablist', { name: 'Documents view mode' }).getByRole('tab', { name: 'Table' }).click();
  const table = page.getByRole('table', { name: 'Documents' });
  await table.getByText('Folders 1').waitFor();
  await table.getByRole('checkbox', { name: 'Select all' }).click();
  const dock = page.locator('.rk-bulk-dock');
  await dock.getByText('2 selected').waitFor();
  await dock.getByRole('button', { name: 'Delete' }).click();
  const confirm = page.getByRole('alertdialog');
  await confirm.getByText('Delete 2 documents?').waitFor();
  await confirm.getByRole('button', { name: 'Delete' }).click();
  await page.getByText('2 documents deleted.').waitFor();
  await table.getByText('Documents 0').waitFor();
  await dock.waitFor({ state: 'detached' });

  const left = await admin.from('documents').select('title').eq('project_id', pier);
  assert.deepEqual(left.data, [{ title: 'Alpha' }]);
  const view = await admin
    .from('user_view_preferences')
    .select('view_mode')
    .eq('user_id', user.userId)
    .eq('scope_key', `diagrams:${pier}`)
    .single();
  assert.equal(view.data.view_mode, 'table');
  await page.close();
});
