// The user guide's screenshots, made from the real page: one small production, "The Night Ferry",
// is set up through the backend and the page, and each page the guide shows is drawn at 1440×900
// and saved as a PNG once it shows what its picture is of. The pictures go to the folder named by
// REELMARK_GUIDE_IMAGES, else under the run's output folder.
import assert from 'node:assert/strict';
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { startCanvasStack } from '../web/support/canvasStack.mjs';
import { desktopPage } from '../web/support/desktopPage.mjs';
import { eventually, insertedId, ok } from '../web/support/rows.mjs';
import { dropScriptFile } from '../web/support/scriptDrop.mjs';
import { recordToastsFromLoad, toastShown } from '../web/support/toasts.mjs';
import { clientOf, projectWithMembers, projectWithScenes, signedInUser } from '../web/support/stack.mjs';
import { waitForCanvasEditor } from '../web/support/canvasEditor.mjs';

const FOLDER = process.env.REELMARK_GUIDE_IMAGES ?? join(process.env.REELMARK_E2E_OUTPUT ?? 'test-output', 'guide');

const SCREENPLAY = `Title: The Night Ferry
Credit: Written by
Author: Maya Lindqvist

INT. FERRY TERMINAL - NIGHT

Rain streaks the windows of an empty waiting hall. A departures board clicks over to CANCELLED.

MARA (40s), soaked through, drags a battered suitcase to the ticket window.

MARA
One for the last crossing.

TOMAS (60s), the ticket clerk, does not look up from his crossword.

TOMAS
There is no last crossing. Not tonight.

MARA
Then why is the ferry still lit?

He looks up. Through the glass, the ferry's deck lights burn against the dark.

EXT. FERRY DECK - NIGHT

Wind tears at the canvas covers. Mara climbs the gangway alone, the suitcase bumping behind her.

CAPTAIN VOSS (50s) waits at the rail, a storm lantern in one hand.

CAPTAIN VOSS
You are late, Mrs. Hale.

MARA
I never told you my name.

INT. ENGINE ROOM - NIGHT

Pistons hammer in red emergency light. Mara edges between the pipes, following a trail of wet footprints.

She finds the suitcase open on the floor. It is empty.

EXT. HARBOUR PIER - DAWN

Grey light. The ferry is gone. Tomas stands at the end of the pier, holding Mara's ticket.

TOMAS
(to himself)
Every year, the same passenger.

FADE OUT.
`;

// The screenplay's scenes as the shot list holds them.
const SCENES = [
  { name: 'FERRY TERMINAL', setting: 'INT', time_of_day: 'Night', location_name: 'Pier 4 Terminal', page_eighths: 6 },
  { name: 'FERRY DECK', setting: 'EXT', time_of_day: 'Night', location_name: 'MV Aurora, Dock 2', page_eighths: 4 },
  { name: 'ENGINE ROOM', setting: 'INT', time_of_day: 'Night', location_name: 'MV Aurora, Lower Deck', page_eighths: 3 },
  { name: 'HARBOUR PIER', setting: 'EXT', time_of_day: 'Dawn', location_name: 'North Pier', page_eighths: 2 },
];

// Twelve shots, by scene (its index in SCENES), with the characters in each.
const SHOTS = [
  [0, '1A', 'Establishing Shot', 'Crane', '24mm', '0:20:00', 'Rain on the terminal windows, the departures board flips to CANCELLED', []],
  [0, '1B', 'Medium Shot', 'Dolly', '35mm', '0:30:00', 'Mara drags her suitcase across the empty hall', ['MARA']],
  [0, '1C', 'Over the Shoulder', 'Static', '50mm', '0:25:00', 'Mara at the ticket window, Tomas behind the glass', ['MARA', 'TOMAS']],
  [0, '1D', 'Close Up', 'Static', '85mm', '0:15:00', 'Tomas looks up from his crossword', ['TOMAS']],
  [1, '2A', 'Wide Shot', 'Handheld', '24mm', '0:40:00', 'Mara climbs the gangway in the storm', ['MARA']],
  [1, '2B', 'Two Shot', 'Steadicam', '35mm', '0:30:00', 'Captain Voss waits at the rail with the lantern', ['MARA', 'CAPTAIN VOSS']],
  [1, '2C', 'Close Up', 'Static', '85mm', '0:15:00', 'Mara: "I never told you my name."', ['MARA']],
  [2, '3A', 'Point of View', 'Tracking', '21mm', '0:35:00', 'Between the pipes, following the wet footprints', ['MARA']],
  [2, '3B', 'Insert', 'Static', '100mm Macro', '0:10:00', 'The open suitcase on the engine room floor, empty', []],
  [2, '3C', 'Medium Close Up', 'Handheld', '40mm', '0:20:00', 'Mara in the red emergency light', ['MARA']],
  [3, '4A', 'Extreme Wide Shot', 'Drone', '18mm', '0:30:00', 'Dawn over the empty harbour, the ferry gone', []],
  [3, '4B', 'Close Up', 'Static', '65mm', '0:15:00', "Tomas holds Mara's ticket", ['TOMAS']],
];

// The first day's shots as far as the camera has got with them.
const PROGRESS = { '1A': 'completed', '1B': 'completed', '1C': 'completed', '1D': 'in-progress' };
const COMPLETED = Object.values(PROGRESS).filter((status) => status === 'completed').length;

const CAST = [
  ['MARA', 'Ana Ruiz'],
  ['TOMAS', 'Elias Brandt'],
  ['CAPTAIN VOSS', 'Greta Lind'],
];

const CREW = [
  ['Maya Lindqvist', 'Director'],
  ['Jonas Berg', 'Director of Photography'],
  ['Priya Nair', '1st AD'],
  ['Kim Park', 'Gaffer'],
  ['Leo Hart', 'Key Grip'],
  ['Sofia Marin', 'Production Designer'],
];

const GEAR = [
  ['ARRI Alexa Mini LF', 'camera', 'confirmed', 2],
  ['Cooke S4/i Prime Set', 'camera', 'confirmed', 1],
  ['Sachtler Flowtech 75 Tripod', 'grip', 'confirmed', 2],
  ['Dana Dolly Kit', 'grip', 'needed', 1],
  ['ARRI SkyPanel S60-C', 'lighting', 'confirmed', 4],
  ['Aputure LS 600d Pro', 'lighting', 'needed', 2],
  ['Sound Devices MixPre-6 II', 'sound', 'missing', 1],
];

const DAYS = [
  { date: '2031-03-04', label: 'Day 1', general_call_time: '17:30', scenes: [0, 1] },
  { date: '2031-03-05', label: 'Day 2', general_call_time: '18:00', scenes: [2] },
  { date: '2031-03-07', label: 'Day 3', general_call_time: '05:00', scenes: [3] },
];

// The engine room's lighting plan: each fixture by its name in the objects panel, and where it stands.
const FIXTURES = [
  ['Cinema Camera', { x: 0, y: 260 }, 'Camera A, 21mm'],
  ['Actor Mark', { x: 0, y: 0 }, 'Mara'],
  ['HMI Fresnel 4K', { x: -420, y: -260 }, 'HMI 4K through the hatch'],
  ['Fresnel 2K', { x: 380, y: -220 }, '2K key, red gel'],
  ['LED Panel 2x1', { x: -360, y: 200 }, 'LED fill, 10%'],
  ['C-Stand', { x: 360, y: 160 }, 'C-stand with flag'],
  ['Hazer', { x: 0, y: -320 }, 'Hazer'],
];

let stack;
let admin;
let producer;
let page;
let ferry;
let second;
let board;
let diagram;
let sceneIds;

before(
  async () => {
    stack = await startCanvasStack();
    admin = stack.backend.serviceClient();
    producer = await signedInUser(stack.backend, 'maya', { displayName: 'Maya Lindqvist', email: 'maya.lindqvist@nightferry.film' });
    // The administration console is shown to an application administrator.
    ok(await admin.from('app_administrators').insert({ user_id: producer.userId }));

    const night = await projectWithScenes(
      stack.backend,
      producer,
      'The Night Ferry',
      SCENES.map((scene, index) => ({ ...scene, shots: SHOTS.filter(([of]) => of === index).map(shotColumns) })),
    );
    ferry = night.projectId;
    sceneIds = night.sceneIds;
    ok(
      await admin
        .from('projects')
        .update({ start_date: '2031-03-04', end_date: '2031-03-07', director: 'Maya Lindqvist', dp: 'Jonas Berg', is_starred: true })
        .eq('id', ferry),
    );
    second = await projectWithMembers(stack.backend, producer, 'Harbour Lights');
    await projectWithMembers(stack.backend, producer, 'Salt Road');
    await production(night.shotIds);
  },
  { timeout: 300_000 },
);

after(async () => {
  await stack?.stop();
});

// A row of SHOTS as the shot's columns, with how far the camera has got with it.
const shotColumns = ([, number, type, movement, lens, duration, description]) => ({
  shot_number: number,
  type,
  movement,
  lens,
  duration,
  description,
  status: PROGRESS[number] ?? 'planned',
  completed_at: PROGRESS[number] === 'completed' ? '2031-03-04T20:00:00Z' : null,
});

// The Night Ferry's cast, crew, gear, shoot days and documents, around its shots (in SHOTS' order).
async function production(shotIds) {
  const shots = SHOTS.map((row, index) => ({ id: shotIds[index], shot_number: row[1] }));

  const cast = ok(
    await admin
      .from('project_cast')
      .insert(CAST.map(([character_name, actor_name]) => ({ project_id: ferry, character_name, actor_name })))
      .select('id, character_name'),
  );
  ok(
    await admin
      .from('shot_cast_links')
      .insert(
        cast.flatMap(({ id, character_name }) =>
          shots
            .filter(({ shot_number }) => SHOTS.find((row) => row[1] === shot_number)[7].includes(character_name))
            .map((row) => ({ project_id: ferry, shot_id: row.id, cast_id: id })),
        ),
      ),
  );
  ok(await admin.from('project_crew').insert(CREW.map(([name, role]) => ({ project_id: ferry, name, role, status: 'confirmed' }))));
  ok(
    await admin
      .from('project_equipment')
      .insert(GEAR.map(([name, category, status, quantity]) => ({ project_id: ferry, name, category, status, quantity }))),
  );

  const planner = await clientOf(stack.backend, producer);
  const rpc = async (name, args) => ok(await planner.rpc(name, { p_project_id: ferry, ...args }));
  for (const { scenes, ...day } of DAYS) {
    const dayId = await insertedId(admin, 'shoot_days', { ...day, project_id: ferry });
    for (const [index, scene] of scenes.entries()) {
      if (index > 0) await rpc('add_event_to_day', { p_shoot_day_id: dayId, p_kind: 'lunch', p_label: 'Lunch', p_duration_minutes: 45 });
      await rpc('assign_scene_to_day', { p_shoot_day_id: dayId, p_scene_id: sceneIds[scene] });
    }
  }

  // The project's board, the mood board of the deck scene.
  board = await insertedId(admin, 'documents', {
    project_id: ferry,
    type: 'whiteboard',
    title: 'Ferry Deck Mood Board',
    created_by: producer.userId,
  });
  diagram = await insertedId(admin, 'documents', {
    project_id: ferry,
    type: 'diagram',
    title: 'Engine Room Lighting',
    created_by: producer.userId,
  });
  ok(
    await admin.from('documents').insert(
      ['Director’s Notes', 'Location Recce: North Pier'].map((title) => ({
        project_id: ferry,
        type: 'richdoc',
        title,
        created_by: producer.userId,
      })),
    ),
  );
}

// Saves the viewport as `name` once the page's fonts and icons are in; the caller has waited for its
// content.
async function picture(shown, name) {
  await shown.evaluate(() => document.fonts.ready);
  // An icon loaded on first use holds its place with an empty box until it comes.
  await shown.waitForFunction(() => document.querySelector('span[aria-hidden="true"] > span[style*="inline-block"]:empty') === null);
  await mkdir(FOLDER, { recursive: true });
  await shown.screenshot({ path: join(FOLDER, name), animations: 'disabled', caret: 'hide' });
}

// The shot numbers of these scenes (indexes in SCENES) show in `area`.
async function showsShotsOf(area, scenes) {
  for (const [scene, number] of SHOTS) if (scenes.includes(scene)) await area.getByText(number, { exact: true }).first().waitFor();
}

// The screenplay's heading of a scene of the shot list.
const headingOf = (scene) => `${scene.setting}. ${scene.name} - ${scene.time_of_day.toUpperCase()}`;

const go = (path) => page.goto(`${stack.site.url}${path}`);

const editorReady = () => waitForCanvasEditor(page);

describe('guide screenshots', { timeout: 900_000 }, () => {
  test('sign-in', async () => {
    page = await stack.browser.newPage({ viewport: { width: 1440, height: 900 } });
    page.setDefaultTimeout(60_000);
    await recordToastsFromLoad(page);
    await go('/signin');
    await page.getByRole('heading', { name: 'Sign in to Reelmark' }).waitFor();
    await page.getByRole('button', { name: 'Sign in', exact: true }).waitFor();
    await picture(page, 'sign-in.png');
  });

  test('projects', async () => {
    await page.getByLabel('Email').fill(producer.email);
    await page.getByLabel('Password', { exact: true }).fill(producer.password);
    await page.getByRole('button', { name: 'Sign in', exact: true }).click();
    const dashboard = page.getByTestId('projects-page');
    for (const title of ['The Night Ferry', 'Harbour Lights', 'Salt Road']) {
      await dashboard.getByRole('button', { name: `Open project ${title}` }).waitFor();
    }
    await picture(page, 'projects.png');
  });

  test('screenplay', async () => {
    await go(`/project/${ferry}/script`);
    const editor = page.locator('.screenplay-editor .ProseMirror');
    await editor.waitFor();
    await dropScriptFile(page, 'the-night-ferry.fountain', SCREENPLAY);
    await page.getByText(/^Imported the-night-ferry\.fountain: \d+ elements$/).waitFor();
    for (const heading of ['INT. FERRY TERMINAL - NIGHT', 'EXT. FERRY DECK - NIGHT']) await editor.getByText(heading).waitFor();
    await page.getByText(/^Imported/).waitFor({ state: 'detached' });
    await picture(page, 'screenplay.png');
  });

  test('shot-list', async () => {
    await go(`/project/${ferry}/shotlist`);
    await page.getByRole('tablist', { name: 'Shotlist view mode' }).getByRole('tab', { name: 'Table' }).click();
    // Its first opening parses the imported screenplay into scenes.
    const parsed = `Parsed ${SCENES.length} scenes, \\d+ blocks`;
    await toastShown(page, new RegExp(parsed));
    await page.getByText(new RegExp(`^${parsed}$`)).waitFor({ state: 'detached' });
    // The list draws the scenes in view: the picture holds the first two, row by row.
    await page.getByRole('region', { name: SCENES[1].name }).waitFor();
    await showsShotsOf(page, [0, 1]);
    await picture(page, 'shot-list.png');
  });

  test('shot-list-cards', async () => {
    await page.getByRole('tablist', { name: 'Shotlist view mode' }).getByRole('tab', { name: 'Cards' }).click();
    await page.getByRole('tab', { name: 'Cards', selected: true }).waitFor();
    await page.getByText(`${SHOTS.filter(([scene]) => scene === 0).length} shots`, { exact: true }).waitFor();
    await showsShotsOf(page, [0]);
    await page.getByText(SHOTS[1][6]).waitFor();
    await picture(page, 'shot-list-cards.png');
  });

  test('stripboard', async () => {
    await go(`/project/${ferry}/schedule`);
    const work = page.getByTestId('schedule-rail-work');
    await work.nth(DAYS.length - 1).waitFor();
    assert.deepEqual(
      (await work.allInnerTexts()).map((text) => text.split(' ')[0]),
      DAYS.map(({ scenes }) => String(SHOTS.filter(([scene]) => scenes.includes(scene)).length)),
    );
    // The first day is open: its scenes' strips, with the lunch between them.
    const strips = page.getByTestId('day-strip-row');
    for (const scene of DAYS[0].scenes) await strips.filter({ hasText: SCENES[scene].location_name }).waitFor();
    assert.equal(await strips.count(), DAYS[0].scenes.length);
    await page.getByText('Lunch', { exact: true }).first().waitFor();
    // The picture is of the days, with the roster put away.
    await page.getByRole('button', { name: 'Hide roster panel' }).click();
    await page.getByRole('button', { name: 'Show roster panel' }).waitFor();
    await picture(page, 'stripboard.png');
  });

  test('call-sheet', async () => {
    await go(`/project/${ferry}/callsheets`);
    await page.getByText('No callsheets yet').waitFor();
    await page.getByRole('banner').getByRole('button', { name: 'New callsheet' }).click();
    await page.getByRole('heading', { name: 'Create callsheet' }).waitFor();
    await page.getByRole('button', { name: 'Create callsheet' }).click();
    await page.waitForURL(/\/callsheets\/[0-9a-f-]{36}$/);
    const starter = page.getByRole('dialog', { name: 'Start your callsheet' });
    await starter.getByRole('button', { name: 'Use Standard' }).click();
    await starter.waitFor({ state: 'detached' });
    await page.getByText('Callsheet created').waitFor({ state: 'detached' });
    const keyTimes = page.getByTestId('callsheet-key-times');
    await keyTimes.locator('[data-key-time="crewCall"]').getByText(DAYS[0].general_call_time, { exact: true }).waitFor();
    await page.getByText('Ana Ruiz').first().waitFor();
    await picture(page, 'call-sheet.png');
  });

  test('cast-and-crew', async () => {
    await go(`/project/${ferry}/people?tab=all`);
    const people = page.getByTestId('people-page');
    await people.waitFor();
    for (const [character, actor] of CAST) {
      await people.getByText(actor).first().waitFor();
      await people.getByText(character, { exact: true }).first().waitFor();
    }
    await people.getByText('Kim Park').first().waitFor();
    await picture(page, 'cast-and-crew.png');
  });

  test('gear', async () => {
    await go(`/project/${ferry}/gear`);
    const gear = page.getByTestId('gear-page');
    await gear.waitFor();
    // The add form opens above the list; the picture is of the list.
    await page.locator('#gear-add-area').getByRole('button', { name: 'Add Equipment', expanded: true }).click();
    for (const [name] of GEAR) await gear.getByText(name).first().waitFor();
    await picture(page, 'gear.png');
  });

  test('whiteboard', async () => {
    await go(`/project/${ferry}/documents/${board}`);
    await editorReady();
    await page.getByRole('group', { name: 'Pointer' }).waitFor();
    await page.evaluate(
      ({ projectId, shotIds }) => {
        const editor = window.__reelmarkCanvasEditor;
        const text = (value) => ({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: value }] }] });
        editor.createShapes([
          {
            type: 'geo',
            x: 0,
            y: 0,
            props: { geo: 'rectangle', w: 360, h: 90, color: 'blue', fill: 'semi', richText: text('STORM ON THE DECK') },
          },
          { type: 'note', x: 0, y: 140, props: { color: 'yellow', richText: text('Sodium vapour orange against cold blue rain') } },
          { type: 'note', x: 240, y: 140, props: { color: 'light-blue', richText: text('Lantern is the only warm source') } },
          {
            type: 'geo',
            x: 480,
            y: 140,
            props: { geo: 'ellipse', w: 220, h: 160, color: 'orange', fill: 'semi', richText: text('Voss at the rail') },
          },
          ...shotIds.map((shotId, index) => ({
            type: 'reelmark-shot-card',
            x: 760 + index * 340,
            y: 0,
            props: { shotId, projectId, w: 320, h: 460 },
          })),
        ]);
        editor.selectNone();
        editor.zoomToFit();
      },
      { projectId: ferry, shotIds: await shotIdsOf(['2A', '2B']) },
    );
    for (const number of ['2A', '2B']) await page.getByText(number, { exact: true }).first().waitFor();
    await page.getByText('Lantern is the only warm source').waitFor();
    await page.mouse.move(0, 0);
    await picture(page, 'whiteboard.png');
  });

  test('diagram', async () => {
    await go(`/project/${ferry}/documents/${diagram}`);
    await editorReady();
    await page.getByRole('button', { name: 'Show objects' }).click();
    const panel = page.locator('[data-reelmark-diagram-fixtures-panel]');
    await panel.getByRole('button', { name: 'Search objects' }).click();
    for (const [index, [name, at]] of FIXTURES.entries()) {
      await panel.getByLabel('Search objects').fill(name);
      await panel.getByRole('button', { name, exact: true }).click();
      await page.waitForFunction(
        (count) => window.__reelmarkCanvasEditor.getCurrentPageShapes().filter((s) => s.type === 'reelmark-fixture').length === count,
        index + 1,
      );
      // A placed fixture lands in the middle of the view, selected; it is moved to its mark.
      await page.evaluate((point) => {
        const editor = window.__reelmarkCanvasEditor;
        const [shape] = editor.getSelectedShapes();
        editor.updateShape({ id: shape.id, type: shape.type, x: point.x - shape.props.w / 2, y: point.y - shape.props.h / 2 });
      }, at);
    }
    await panel.getByRole('button', { name: 'Close objects' }).click();
    // The room's walls behind the fixtures, and a label under each.
    await page.evaluate((fixtures) => {
      const editor = window.__reelmarkCanvasEditor;
      const text = (value) => ({ type: 'doc', content: [{ type: 'paragraph', content: [{ type: 'text', text: value }] }] });
      editor.createShapes([
        { type: 'geo', x: -620, y: -460, props: { geo: 'rectangle', w: 1240, h: 900, color: 'grey', fill: 'none', size: 'l' } },
        { type: 'text', x: -600, y: -520, props: { richText: text('ENGINE ROOM, LOWER DECK'), size: 'm' } },
        ...fixtures.map(([, at, label]) => ({ type: 'text', x: at.x - 90, y: at.y + 100, props: { richText: text(label), size: 's' } })),
      ]);
      const [walls] = editor.getCurrentPageShapes().filter((shape) => shape.type === 'geo');
      editor.sendToBack([walls.id]);
    }, FIXTURES);
    await page.evaluate(() => {
      window.__reelmarkCanvasEditor.selectNone();
      window.__reelmarkCanvasEditor.zoomToFit();
    });
    await page
      .locator('[data-rk-fixture] img')
      .nth(FIXTURES.length - 1)
      .waitFor();
    await page.mouse.move(0, 0);
    await picture(page, 'diagram.png');
  });

  test('documents', async () => {
    await go(`/project/${ferry}/documents`);
    const hub = page.getByTestId('documents-hub');
    await hub.waitFor();
    for (const title of ['Ferry Deck Mood Board', 'Engine Room Lighting', 'Director’s Notes', 'Location Recce: North Pier']) {
      await hub.getByRole('button', { name: title, exact: true }).waitFor();
    }
    await picture(page, 'documents.png');
  });

  test('project-overview', async () => {
    // The shot list's scenes are linked to the screenplay's, as a writer links them.
    const script = ok(await admin.from('scripts').select('id').eq('project_id', ferry).single());
    const scriptScenes = await eventually(
      async () => ok(await admin.from('script_scenes').select('id, heading').eq('script_id', script.id)),
      (rows) => rows.length === SCENES.length,
      "the screenplay's scenes",
    );
    for (const [index, scene] of SCENES.entries()) {
      const heading = headingOf(scene);
      const linked = scriptScenes.find((row) => row.heading === heading);
      assert.ok(linked, `no screenplay scene ${heading} in ${JSON.stringify(scriptScenes)}`);
      ok(await admin.from('scenes').update({ script_scene_id: linked.id }).eq('id', sceneIds[index]));
    }

    await go(`/project/${ferry}`);
    const overview = page.getByTestId('project-overview');
    await overview.waitFor();
    await overview.getByText(`${COMPLETED} of ${SHOTS.length} shots`).waitFor();
    // Each of the screenplay's scenes counts the shots of its shot list scene.
    for (const [index, scene] of SCENES.entries()) {
      const count = SHOTS.filter(([shotScene]) => shotScene === index).length;
      await overview
        .locator('li', { hasText: headingOf(scene) })
        .getByText(`${count} shots`)
        .waitFor();
    }
    await picture(page, 'project-overview.png');
  });

  test('settings', async () => {
    await go('/settings');
    await page.getByTestId('settings-page').waitFor();
    await page.getByText(producer.email).first().waitFor();
    await picture(page, 'settings.png');
  });

  test('admin', async () => {
    await go('/_cx-panel');
    await page.waitForURL(/\/_cx-panel\/overview$/);
    await page.getByRole('heading', { name: 'Overview' }).waitFor();
    await page.getByText('Updated', { exact: false }).waitFor();
    await picture(page, 'admin.png');
  });

  test('desktop-tabs', async () => {
    await page.close();
    page = await desktopPage(stack, producer);
    await go(`/project/${second}`);
    await page.getByTestId(`desktop-tab-group-wrapper-${second}`).waitFor();
    // The production opens from the strip's picker as a group of its own, beside the first.
    await page.keyboard.press('Control+t');
    await page.getByTestId('desktop-tab-picker').waitFor();
    await page.getByLabel('Search projects and dashboard documents').fill('night ferry');
    await page.getByTestId(`desktop-tab-picker-project-${ferry}`).click();
    await page.waitForURL(`**/project/${ferry}`);
    await page.locator(`[data-testid="desktop-tab-group-${ferry}"][data-collapsed="0"]`).waitFor();
    await page.getByText('Shot List', { exact: true }).first().click();
    await page.waitForURL(`**/project/${ferry}/shotlist`);
    await page.getByTestId('desktop-tab-slot-shotlist').waitFor();
    await page.getByTestId('desktop-split-toggle').click();
    await page.getByTestId('split-pane-left').waitFor();
    assert.equal(await page.getByTestId('split-pane-left').getAttribute('data-pane-slot'), 'shotlist');
    assert.equal(await page.getByTestId('split-pane-right').getAttribute('data-pane-slot'), 'overview');
    await page.getByTestId('split-pane-right').getByText(`${COMPLETED} of ${SHOTS.length} shots`).waitFor();
    await showsShotsOf(page.getByTestId('split-pane-left'), [0]);
    for (const id of [second, ferry]) await page.getByTestId(`desktop-tab-group-wrapper-${id}`).waitFor();
    await page.mouse.move(720, 600);
    await picture(page, 'desktop-tabs.png');
    await page.close();
  });
});

async function shotIdsOf(numbers) {
  const rows = ok(await admin.from('shots').select('id, shot_number').eq('project_id', ferry).in('shot_number', numbers));
  return numbers.map((number) => rows.find((row) => row.shot_number === number).id);
}
