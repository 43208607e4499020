// The project overview's widgets in Chromium against a real backend: a project seeded with shots,
// crew, gear, shoot days, a call sheet, tasks and a screenplay shows in each widget the figures
// those rows imply; confirming a pending crew member raises the crew figures, and a task added
// from the tasks widget is stored. The weather comes from the maps proxy, answered here.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { insertedId, ok } from './support/rows.mjs';
import { clientOf, personalWorkspaceId, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
let user;
let projectId;
let sb;

// The page's clock is pinned to this instant, so "today" cannot move on while the test runs.
const NOW = Date.now();
const localDate = (offsetDays) => {
  const at = new Date(NOW + offsetDays * 86_400_000);
  return `${at.getFullYear()}-${String(at.getMonth() + 1).padStart(2, '0')}-${String(at.getDate()).padStart(2, '0')}`;
};
const START = localDate(3);

const BLOCKS = [
  ['shot-completion', 4, 1],
  ['production-countdown', 4, 1],
  ['crew-confirmation', 8, 1],
  ['pending-crew', 4, 1],
  ['missing-equipment', 4, 1],
  ['gear-case', 8, 1],
  ['gear-intel', 8, 1],
  ['power-draw', 4, 1],
  ['camera-lens', 4, 1],
  ['timeline-strip', 8, 1],
  ['call-sheet', 4, 2],
  ['tasks', 8, 1],
  ['location-block', 4, 1],
  ['script-snapshot', 8, 1],
  ['weather', 4, 2],
];

before(async () => {
  stack = await startStack();
  user = await signedInUser(stack.backend, 'hubwidgets');
  sb = await clientOf(stack.backend, user);
  const workspaceId = await personalWorkspaceId(stack.backend, user);
  projectId = await insertedId(sb, 'projects', {
    user_id: user.userId,
    workspace_id: workspaceId,
    title: 'Harbour Lights',
    start_date: START,
  });
  const project = { project_id: projectId };

  const version = await insertedId(sb, 'shotlist_versions', { ...project, is_active: true });
  const scene = await insertedId(sb, 'scenes', { ...project, name: 'Harbour at dawn' });
  const shot = (n, status, camera, lens) => ({
    ...project,
    version_id: version,
    shotlist_scene_id: scene,
    shot_number: n,
    status,
    camera,
    lens,
  });
  const shots = ok(
    await sb
      .from('shots')
      .insert([
        shot('1A', 'completed', 'Alexa Mini', '35mm'),
        shot('1B', 'completed', 'Alexa Mini', '35mm'),
        shot('1C', 'in_progress', 'Alexa Mini', null),
        shot('1D', 'planned', null, null),
      ])
      .select('id, shot_number')
      .order('shot_number'),
  );

  ok(
    await sb.from('project_crew').insert([
      { ...project, name: 'Ana Lima', role: 'camera', status: 'confirmed', is_archived: false },
      { ...project, name: 'Ben Okafor', role: 'camera', status: 'pending', is_archived: false },
      { ...project, name: 'Cyd Park', role: 'grip', status: 'pending', is_archived: false },
    ]),
  );
  const item = (name, category, status, quantity, spec) => ({ ...project, name, category, status, quantity, spec_overrides_jsonb: spec });
  ok(
    await sb
      .from('project_equipment')
      .insert([
        item('SkyPanel S60', 'lighting', 'confirmed', 2, { power_watts: 420, weight_kg: 8 }),
        item('Aputure 600d', 'lighting', 'needed', 1, { power_watts: 720 }),
        item('Alexa Mini', 'camera', 'ready', 1, {}),
        item('C-Stand', 'grip', 'missing', 4, {}),
      ]),
  );

  const [dayOne] = ok(
    await sb
      .from('shoot_days')
      .insert([
        { ...project, date: START, label: 'Harbour' },
        { ...project, date: localDate(4), label: '' },
      ])
      .select('id, date')
      .order('date'),
  );
  ok(
    await sb
      .from('shoot_day_shots')
      .insert(shots.slice(0, 2).map((row, i) => ({ ...project, shoot_day_id: dayOne.id, shot_id: row.id, position: i }))),
  );
  ok(
    await sb
      .from('callsheets')
      .insert({ ...project, shoot_day_id: dayOne.id, title: 'Harbour Day', location_name: 'Harbour Studios', lat: 51.5, lon: -0.1 }),
  );
  ok(
    await sb.from('project_tasks').insert([
      { ...project, title: 'Book the ferry', status: 'todo', due_date: localDate(-1) },
      { ...project, title: 'Print sides', status: 'done', due_date: null },
    ]),
  );
  const screenplay = [
    'INT. X-RAY LAB - DAY',
    'Dr. Vos studies a film.',
    'EXT. HARBOUR - NIGHT',
    'Fog rolls in.',
    'INT. X-RAY LAB - NIGHT',
    'The film glows.',
  ];
  ok(await sb.from('scripts').insert({ ...project, title: 'Harbour Lights', raw_content: screenplay.join('\n\n') }));

  ok(
    await sb.from('layout_blocks').insert(
      BLOCKS.map(([type, colSpan, rowSpan], index) => ({
        ...project,
        page_key: 'project_overview',
        type,
        order_index: index,
        col_span: colSpan,
        row_span: rowSpan,
      })),
    ),
  );
});

after(async () => {
  await stack?.stop();
});

// The maps proxy's forecast for the two shoot dates: rain on the first.
function forecast() {
  const day = (date, type, text, max, min) => ({
    interval: { startTime: `${date}T07:00:00Z` },
    maxTemperature: { degrees: max },
    minTemperature: { degrees: min },
    daytimeForecast: { wind: { speed: { value: 5 } }, relativeHumidity: 80, weatherCondition: { type, description: { text } } },
  });
  return { forecastDays: [day(START, 'HEAVY_RAIN', 'Heavy rain', 14.4, 8), day(localDate(4), 'MOSTLY_SUNNY', 'Mostly sunny', 19, 11)] };
}

const widget = (page, type) => page.locator(`[data-widget-type="${type}"]`);

async function eventually(read, done, what) {
  for (let tries = 0; tries < 100; tries += 1) {
    const value = await read();
    if (done(value)) return value;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(`timed out waiting for ${what}`);
}

test('each widget shows the figures of the seeded project', { timeout: 180_000 }, async () => {
  const page = await signedInPage(stack, user);
  try {
    await page.clock.setFixedTime(NOW);
    await page.route(/google-maps-proxy\?action=weather/, (route) =>
      route.fulfill({ status: 200, contentType: 'application/json', body: JSON.stringify(forecast()) }),
    );
    await page.goto(`${stack.site.url}/project/${projectId}`);

    const completion = widget(page, 'shot-completion');
    await completion.getByText('50%').waitFor();
    await completion.getByText('2 of 4 shots').waitFor();
    await completion.getByText('2 remaining').waitFor();

    // Shots 2/4, crew 1/3, gear (confirmed or ready) 2/4, one prepared call sheet: (50 + 33 + 50 + 100) / 4.
    const countdown = widget(page, 'production-countdown');
    await countdown.getByTestId('countdown-days').getByText('3', { exact: true }).waitFor();
    await countdown.getByText('days until production').waitFor();
    await countdown.getByText('58% ready').waitFor();

    const crew = widget(page, 'crew-confirmation');
    await crew.locator('li', { hasText: 'Camera' }).getByText('1/2').waitFor();
    await crew.locator('li', { hasText: 'Grip' }).getByText('0/1').waitFor();

    const missing = widget(page, 'missing-equipment');
    await missing.getByText('Aputure 600d').waitFor();
    await missing.getByText('C-Stand').waitFor();
    assert.equal(await missing.locator('li').count(), 2);

    const gearCase = widget(page, 'gear-case');
    await gearCase.locator('[data-category="lighting"]').getByText('1/2').waitFor();
    await gearCase.locator('[data-category="camera"]').getByText('0/1').waitFor();
    assert.deepEqual(await gearCase.locator('[data-category]').evaluateAll((cards) => cards.map((c) => c.dataset.category)), [
      'camera',
      'grip',
      'lighting',
    ]);

    // 2 × 420 W + 720 W; 16 kg of the SkyPanels; one item of four with full specs; none linked.
    const intel = widget(page, 'gear-intel');
    await intel.getByText('16 kg').waitFor();
    await intel.getByText('1560 W').waitFor();
    await intel.getByText('0/4').waitFor();
    await intel.getByText('25%').waitFor();
    const power = widget(page, 'power-draw');
    await power.getByText('(1.6 kW)').waitFor();
    await power.getByText('13 A').waitFor();
    await power.getByText('~1 circuit needed (15A)').waitFor();
    await power.getByText('2 items missing power data. Totals are incomplete').waitFor();

    const lenses = widget(page, 'camera-lens');
    await lenses.locator('li', { hasText: '35mm' }).getByText('2 shots').waitFor();
    await lenses.locator('li', { hasText: 'Unassigned lens' }).getByText('1 shot', { exact: true }).waitFor();
    await lenses.getByText('3 configured shots').waitFor();

    const strip = widget(page, 'timeline-strip');
    await strip.getByText('DAY 1 · Harbour Day').waitFor();
    await strip.getByText('DAY 2 · Shoot day 2').waitFor();
    await strip.locator('li', { hasText: 'DAY 1' }).getByText('2 shots').waitFor();

    const sheet = widget(page, 'call-sheet');
    await sheet.getByText('Crew 1/3').waitFor();
    await sheet.getByText('Gear 2/4').waitFor();
    await sheet.getByText('2 shots · 1 scene').waitFor();
    await sheet.getByText('Shot 1A').waitFor();

    const places = widget(page, 'location-block');
    await places.getByText('X-RAY LAB', { exact: true }).waitFor();
    await places.getByText('HARBOUR', { exact: true }).waitFor();
    assert.equal(await places.locator('li').count(), 2);
    await widget(page, 'script-snapshot').locator('[data-tile="Scenes"]').getByText('3').waitFor();

    const weather = widget(page, 'weather');
    await weather.getByTestId('weather-location').getByText('Harbour Studios').waitFor();
    await weather.locator(`[data-weather-date="${START}"]`).getByText('Heavy rain').waitFor();
    await weather.locator(`[data-weather-date="${START}"]`).getByText('18 km/h').waitFor();
    await weather.getByText('Rain expected on a shoot day. Review EXT scenes').waitFor();

    // The task due yesterday is late; adding one from the widget stores it.
    const tasks = widget(page, 'tasks');
    const late = tasks.locator('li', { hasText: 'Book the ferry' });
    assert.match((await late.locator('span.tabular-nums').getAttribute('class')) ?? '', /text-destructive/);
    await tasks.getByRole('textbox', { name: 'Add task…' }).fill('  Order gaffer tape ');
    await tasks.getByRole('button', { name: 'Add task' }).click();
    await tasks.getByText('Order gaffer tape').waitFor();
    const stored = await eventually(
      async () =>
        ok(await sb.from('project_tasks').select('title, status, priority').eq('project_id', projectId).eq('title', 'Order gaffer tape')),
      (rows) => rows.length === 1,
      'the added task',
    );
    assert.deepEqual(stored, [{ title: 'Order gaffer tape', status: 'todo', priority: 'normal' }]);

    // Confirming Ben takes him off the pending list and raises the confirmed counts.
    const pending = widget(page, 'pending-crew');
    await pending.getByRole('button', { name: 'Confirm Ben Okafor' }).click();
    await page.getByText('Crew member confirmed').waitFor();
    await pending.getByText('Ben Okafor').waitFor({ state: 'detached' });
    await pending.getByText('Cyd Park').waitFor();
    await crew.locator('li', { hasText: 'Camera' }).getByText('2/2').waitFor();
    await sheet.getByText('Crew 2/3').waitFor();
    await countdown.getByText('67% ready').waitFor();
  } finally {
    await page.close();
  }
});
