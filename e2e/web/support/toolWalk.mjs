// The walk over a canvas editor's toolbar, tool by tool, in Chromium against the real backend and
// canvas sync service: each drawing tool is used once with a click and once with a drag on the
// board and each adding tool once, and the board must stay up with the shape the tool makes. The
// walk is split over a few test files (each its own stack) so that each stays well inside its time
// limit on a small machine.
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { after, before } from 'node:test';

import { startAnalyticsStub } from '../servicesPage.mjs';
import { boardWithShot, startCanvasStack } from './canvasStack.mjs';
import { insertedId, ok } from './rows.mjs';
import { signedInPage, signedInUser } from './stack.mjs';
import { importFromWeb } from './webPackages.mjs';
import { waitForCanvasEditor } from './canvasEditor.mjs';

const { PDFDocument } = (await importFromWeb('pdf-lib/cjs/index.js')).default;
const SCRIPT_PDF = await readFile(new URL('../fixtures/script/harbour-watch.pdf', import.meta.url));

const CRASHED = 'This canvas could not be displayed';

// The drawing tools: the toolbar button, the island button that picks the variant (if any), and
// the shape type a click and a drag make (null: the kit makes nothing from a click there).
const DRAWING_TOOLS = [
  { tool: 'Draw', variant: 'Pencil', click: 'draw', drag: 'draw' },
  { tool: 'Draw', variant: 'Brush', click: 'draw', drag: 'draw' },
  { tool: 'Draw', variant: 'Highlighter', click: 'highlight', drag: 'highlight' },
  { tool: 'Draw', variant: 'Eraser', click: null, drag: null },
  { tool: 'Shape', variant: 'Rectangle', click: 'geo', drag: 'geo' },
  { tool: 'Shape', variant: 'Ellipse', click: 'geo', drag: 'geo' },
  { tool: 'Shape', variant: 'Triangle', click: 'geo', drag: 'geo' },
  { tool: 'Shape', variant: 'Arrow', click: null, drag: 'arrow' },
  { tool: 'Shape', variant: 'Line', click: null, drag: 'arrow' },
  { tool: 'Shape', variant: 'Elbow connector', click: null, drag: 'arrow' },
  { tool: 'Shape', variant: 'Straight line', click: null, drag: 'arrow' },
  { tool: 'Text', click: 'text', drag: 'text' },
  { tool: 'Note', click: 'note', drag: 'note' },
  // The diagram page's sections are dragged out; a click draws none.
  { tool: 'Wall', click: null, drag: 'dg-wall' },
  { tool: 'Road', click: null, drag: 'dg-road' },
  { tool: 'Dolly track', click: null, drag: 'dg-track' },
];

// The tools that add their card at once.
const ADDING_TOOLS = [
  { tool: 'Shot card', adds: 'reelmark-shot-card' },
  { tool: 'Column', adds: 'reelmark-column' },
  { tool: 'Colour', adds: 'reelmark-colour' },
  { tool: 'To-do', adds: 'reelmark-todo' },
  { tool: 'Media', adds: 'reelmark-media' },
  { tool: 'Add light', adds: 'dg-light' },
  { tool: 'Add camera', adds: 'dg-camera' },
  { tool: 'Add boom mic', adds: 'dg-boom' },
  { tool: 'Add Chapman dolly', adds: 'dg-dolly' },
  { tool: 'Add a standing person', adds: 'dg-scenery' },
];

// Tools that open a chooser or switch a setting instead of placing anything.
const OTHER_TOOLS = [
  'Paste link',
  'Upload',
  'Library',
  'Add items',
  /^Snapping on|^Free form placement|^(Enable|Disable) snapping$/,
  /^(Preview lights|Exit light preview)$/,
  /^(Show|Hide) light tags$/,
];

// The tools each kind of editor offers at least.
const CANVAS_TOOLS = ['Draw', 'Shape', 'Text', 'Note'];
export const DIAGRAM_PAGE_TOOLS = ['Wall', 'Road', 'Dolly track', 'Draw', 'Text'];

let analytics;
let stack;
let owner;
let page;
let projectId;
let shotId;
export const documents = {};

// Starts the stack, signs in an application administrator (the diagram page is open to them while
// its remote flag is on) and makes one document of each canvas kind.
export function setUpToolWalk() {
  before(
    async () => {
      // The diagram page is open to application administrators while its remote flag is on.
      analytics = await startAnalyticsStub({ flags: { 'diagram-lab': true } });
      stack = await startCanvasStack({
        deployment: { analyticsKey: 'phc_reelmarkLocalTestKey0000000000000000000000', analyticsHost: analytics.origin },
      });
      const admin = stack.backend.serviceClient();
      owner = await signedInUser(stack.backend, 'toolwalker');
      ok(await admin.from('app_administrators').insert({ user_id: owner.userId }));
      let boardId;
      ({ projectId, shotId, boardId } = await boardWithShot(stack.backend, owner, 'Tool Walk', {
        sceneName: 'ROOFTOP',
        shot: { shot_number: '1A', status: 'none' },
      }));
      documents.whiteboard = boardId;
      const newDocument = (fields) => insertedId(admin, 'documents', { project_id: projectId, created_by: owner.userId, ...fields });
      documents.diagram = await newDocument({ type: 'diagram', title: 'Floor plan' });
      documents.slides = await newDocument({ type: 'slides', title: 'Pitch' });

      const pdf = await PDFDocument.create();
      pdf.addPage([600, 800]);
      const fileId = randomUUID();
      const filePath = `project/${projectId}/documents/${fileId}/uploads/${Date.now()}-notes.pdf`;
      ok(await admin.storage.from('reelmark-assets').upload(filePath, await pdf.save(), { contentType: 'application/pdf' }));
      documents.pdf = await newDocument({ id: fileId, type: 'file', title: 'Notes', file_path: filePath });

      const source = `${projectId}/source/harbour.pdf`;
      ok(await admin.storage.from('markup-pages').upload(source, SCRIPT_PDF, { contentType: 'application/pdf' }));
      documents.markup = await newDocument({ type: 'markup', title: 'Script markup', file_path: source });

      page = await signedInPage(stack, owner);
      // The walk checks what each tool makes, not the toolbar's springs: with them every tool pick
      // waited out an island's morph (Playwright retries a moving button until it rests) and half
      // the walk's processor time went to drawing those frames. Users can ask for this too.
      await page.emulateMedia({ reducedMotion: 'reduce' });
      await page.context().addCookies([{ name: 'reelmark_consent_v1', value: 'analytics', url: stack.site.url }]);
    },
    { timeout: 180_000 },
  );

  after(async () => {
    await stack?.stop();
    await analytics?.close();
  });
}

const editorReady = () => waitForCanvasEditor(page, { timeout: 120_000 });

export async function openDocument(id, ready) {
  await page.goto(`${stack.site.url}/project/${projectId}/documents/${id}`);
  await editorReady();
  if (ready) await page.waitForFunction(ready, null, { timeout: 120_000 });
  await page.getByRole('group', { name: 'Pointer' }).waitFor();
}

// Back to the select tool with nothing selected, so the tool list shows.
async function atRest() {
  await page.evaluate(() => {
    const editor = window.__reelmarkCanvasEditor;
    editor.complete();
    editor.selectNone();
    editor.setCurrentTool('select');
  });
  await page.getByRole('group', { name: 'Tools' }).waitFor();
}

const countOf = (type) =>
  page.evaluate((type) => window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((shape) => shape.type === type).length, type);

// Waits until the tool's shape is on the page (for a tool that makes nothing from the gesture,
// until the toolbar stands), or until the canvas shows its crash card instead.
async function settles(what, makes, before) {
  const outcome = await page
    .waitForFunction(
      ({ crashed, type, before }) => {
        if (document.body.innerText.includes(crashed)) return 'crashed';
        if (!type) return document.querySelector('[role="group"][aria-label="Pointer"]') ? 'standing' : false;
        const shapes = window.__reelmarkCanvasEditor.getCurrentPageShapes();
        return shapes.filter((shape) => shape.type === type).length > before ? 'made' : false;
      },
      { crashed: CRASHED, type: makes, before },
      { timeout: 30_000, polling: 100 },
    )
    .then(
      (handle) => handle.jsonValue(),
      () => 'nothing',
    );
  assert.notEqual(outcome, 'crashed', `${what} crashed the canvas`);
  assert.equal(outcome, makes ? 'made' : 'standing', `${what} made no ${makes}`);
}

// Free spots of the board to work on, in screen pixels: a grid over the middle of the canvas,
// each used once.
function spots() {
  const list = [];
  return async () => {
    if (list.length === 0) {
      const box = await page.locator('.tl-canvas').boundingBox();
      for (let row = 0; row < 5; row += 1)
        for (let column = 0; column < 8; column += 1)
          list.push({ x: box.x + box.width * (0.2 + column * 0.085), y: box.y + box.height * (0.18 + row * 0.12) });
    }
    return list.shift();
  };
}

async function gesture(kind, at) {
  await page.mouse.move(at.x, at.y);
  await page.mouse.down();
  if (kind === 'drag') await page.mouse.move(at.x + 60, at.y + 45, { steps: 6 });
  await page.mouse.up();
}

async function pickTool(tool, variant) {
  await atRest();
  await page.getByRole('group', { name: 'Tools' }).getByRole('button', { name: tool, exact: true }).click();
  if (variant) await page.getByRole('group', { name: 'Tool settings' }).getByRole('button', { name: variant, exact: true }).click();
}

export async function walkToolbar(label, required = CANVAS_TOOLS) {
  await atRest();
  const offered = await page
    .getByRole('group', { name: 'Tools' })
    .getByRole('button')
    .evaluateAll((buttons) => buttons.map((button) => button.getAttribute('aria-label') ?? button.textContent));
  const known = [...DRAWING_TOOLS, ...ADDING_TOOLS].map((entry) => entry.tool);
  const unwalked = offered.filter(
    (name) => !known.includes(name) && !OTHER_TOOLS.some((other) => (typeof other === 'string' ? other === name : other.test(name))),
  );
  assert.deepEqual(unwalked, [], `${label} offers tools this walk does not know`);
  for (const tool of required) assert.ok(offered.includes(tool), `${label} offers no ${tool} tool`);

  const spot = spots();
  for (const { tool, variant, click, drag } of DRAWING_TOOLS.filter((entry) => offered.includes(entry.tool))) {
    for (const [kind, makes] of [
      ['click', click],
      ['drag', drag],
    ]) {
      const what = `${label}: ${variant ?? tool} by a ${kind}`;
      const before = makes ? await countOf(makes) : 0;
      await pickTool(tool, variant);
      await gesture(kind, await spot());
      // A new text stays only with something written in it.
      if (makes === 'text') await page.keyboard.type('Cue');
      await settles(what, makes, before);
    }
  }
  for (const { tool, adds } of ADDING_TOOLS.filter((entry) => offered.includes(entry.tool))) {
    const before = await countOf(adds);
    await pickTool(tool);
    await settles(`${label}: ${tool}`, adds, before);
  }
}

// A shot's storyboard, opened from the shot list's table.
export async function openStoryboard() {
  await page.goto(`${stack.site.url}/project/${projectId}/shotlist`);
  await page.getByRole('tab', { name: 'Table' }).click();
  await page.locator(`[data-shot-id="${shotId}"]`).getByRole('button', { name: 'Draw storyboard' }).click();
  await page.getByRole('dialog', { name: 'Storyboard: 1A' }).waitFor();
  await page.waitForFunction(() => window.__reelmarkCanvasEditor?.getCurrentPageShapes().some((shape) => shape.type === 'frame'));
}

export async function openDiagramPage() {
  await page.goto(`${stack.site.url}/lab/diagram`);
  await editorReady();
  await page.getByRole('group', { name: 'Pointer' }).waitFor();
}
