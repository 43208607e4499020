// Every generate-pdf template printed on US Letter and A4, portrait and landscape where the
// document offers it, with long realistic values, and read back as word boxes
// (pdftotext -bbox-layout): no two words may touch or overlap, no word of the data or of a
// heading may be split across lines, and every heading prints whole. The pages of a failing
// print are kept as pictures, beside the PDF itself, in REELMARK_PDF_LAYOUT_OUTPUT (the build
// folder under CTest).
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'
import { execFile } from 'node:child_process'
import { copyFile, mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { promisify } from 'node:util'

import { startBackend } from '../support/backend.mjs'

const run = promisify(execFile)
const pictures = process.env.REELMARK_PDF_LAYOUT_OUTPUT ?? join(tmpdir(), 'reelmark-pdf-layout')

let backend
let owner
let folder
let projectId

before(async () => {
  // Pictures of an earlier run would pass for this one's.
  await rm(pictures, { recursive: true, force: true })
  backend = await startBackend()
  owner = await backend.signedInUser('layout-owner')
  const { data: ws } = await backend.serviceClient().from('workspaces').select('id').eq('owner_id', owner.id).limit(1).single()
  const created = await owner.sb.from('projects').insert({ title: 'Lighthouse Keepers', workspace_id: ws.id }).select().single()
  assert.equal(created.error, null)
  projectId = created.data.id
  folder = await mkdtemp(join(tmpdir(), 'reelmark-pdf-layout-'))
})

after(async () => {
  await backend?.stop()
  if (folder) await rm(folder, { recursive: true, force: true })
})

const common = {
  project: { name: 'The Lighthouse Keepers of Newhaven Breakwater', aspectRatio: '2.39:1' },
  exportedBy: 'Margaret Oyelaran-Fitzgerald',
  exportDate: '2026-12-17',
}

const gearItems = [
  {
    name: 'ARRI Alexa Mini LF camera body with anamorphic lens kit',
    quantity: 2,
    category: 'camera',
    urgency: 'critical',
    ownership: 'Northern Lights Rental House',
    ownerAddress: '1200 Industrial Parkway, Burbank',
    pickupDate: '2026-12-14',
    dropoffDate: '2026-12-23',
    notes: 'Check sensor calibration before the night exteriors',
  },
  {
    name: 'Atmospheric haze machine',
    quantity: 12,
    category: 'special effects and pyrotechnics',
    urgency: 'high',
    ownership: 'Harbour Effects Workshop',
    pickupDate: '2026-12-15',
    dropoffDate: '2026-12-22',
    notes: 'Licensed operator required on set',
  },
  { name: 'Wireless follow focus', quantity: 1, category: 'grip', urgency: 'essential', pickupDate: '2026-12-14' },
]

const scheduleDays = [
  {
    dayNumber: 1,
    date: '2026-12-17',
    label: 'Day 1 - Harbour exteriors',
    callTime: '06:00',
    wrapTime: '18:30',
    entries: [
      {
        kind: 'scene',
        startTime: '06:30',
        endTime: '09:45',
        sceneNumberDisplay: '112A',
        setting: 'EXT.',
        heading: 'HARBOUR MOLE AND LIGHTHOUSE GALLERY',
        timeOfDay: 'NIGHT',
        location: 'Newhaven Breakwater Lighthouse',
        pageEighths: 13,
        shotCount: 14,
        durationMinutes: 195,
        shots: [{ shotNumber: '112A-3', type: 'Wide', description: 'Keeper climbs the spiral staircase', durationMinutes: 25 }],
      },
      { kind: 'event', timeLabel: '12:00', label: 'Lunch break for the whole unit', durationMinutes: 60 },
      {
        kind: 'scene',
        startTime: '13:00',
        endTime: '17:15',
        sceneNumberDisplay: '114',
        setting: 'INT.',
        heading: 'LAMP ROOM',
        timeOfDay: 'MORNING',
        location: 'Stage 4, Pinewood',
        pageEighths: 22,
        shotCount: 108,
        durationMinutes: 255,
      },
    ],
  },
]

const scenes = [
  { id: 's1', sceneNumber: 112, setting: 'EXT.', name: 'HARBOUR MOLE', timeOfDay: 'NIGHT', location: 'Newhaven Breakwater Lighthouse' },
]
const shots = [
  {
    sceneId: 's1',
    shotNumber: '112A',
    description: 'The keeper climbs the spiral staircase while the storm batters the lantern glass',
    type: 'Extreme Wide',
    angle: 'Low Angle',
    movement: 'Dolly In',
    lens: '35mm',
    duration: '00:45',
    cast: 'Alexandra Montgomery-Whitfield',
    status: 'in-progress',
    notes: 'Rain towers on both sides of the gallery',
    customFields: { cf_f1: 'Oilskin coat, soaked' },
  },
]

const people = {
  include: 'both',
  includeAvailability: true,
  shootDays: Array.from({ length: 6 }, (_, i) => ({ id: `d${i + 1}`, dayNumber: i + 1 })),
  availability: ['available', 'tentative', 'unavailable', 'tentative', 'available', 'tentative'].flatMap((status, i) => [
    { entity_id: 'c1', shoot_day_id: `d${i + 1}`, status },
    { entity_id: 'p1', shoot_day_id: `d${i + 1}`, status: 'tentative' },
  ]),
  cast: [
    {
      id: 'c1',
      actor_name: 'Alexandra Montgomery-Whitfield',
      character_name: 'Detective Inspector Ravensworth',
      email: 'alexandra.montgomery@talentagency.example',
      phone: '+44 20 7946 0958',
      shoot_day_count: 12,
    },
  ],
  crew: [
    {
      id: 'p1',
      name: 'Bartholomew Okonkwo',
      role: 'Second Assistant Director',
      status: 'Confirmed',
      email: 'b.okonkwo@productionoffice.example',
      phone: '+44 7700 900123',
      shoot_day_count: 24,
    },
  ],
}

const callsheet = {
  callsheet: {
    title: 'Call Sheet - Harbour Exteriors',
    generalCallTime: '06:00',
    shootDayDate: 'Thursday 17 December 2026',
    locationName: 'Newhaven Breakwater Lighthouse',
    address: 'West Quay, Newhaven BN9 9BY',
  },
  meta: {
    dayNumber: 3,
    totalDays: 24,
    announcements: 'Safety briefing at unit base before the first setup.',
    walkieChannels: [{ channel: '1', department: 'Production' }, { channel: '4', department: 'Special Effects' }],
  },
  sceneMap: { s1: { setting: 'EXT.', name: 'HARBOUR MOLE', timeOfDay: 'NIGHT', location: 'Newhaven Breakwater Lighthouse' } },
  schedule: [
    { id: 'i1', type: 'scene', sceneId: 's1', _startTime: '06:30', sceneNumberDisplay: '112A', scheduleDescription: 'Storm rig and rain towers', durationMinutes: 95 },
    { id: 'i2', type: 'break', label: 'Lunch', _startTime: '12:00', durationMinutes: 60 },
  ],
  talent: [
    {
      characterName: 'Detective Inspector Ravensworth',
      actorName: 'Alexandra Montgomery-Whitfield',
      callTime: '05:45',
      pickupTime: '05:00',
      hmuTime: '05:15',
      status: 'Confirmed',
      phone: '+44 20 7946 0958',
      email: 'alexandra.montgomery@talentagency.example',
    },
  ],
  crew: [
    { name: 'Bartholomew Okonkwo', role: 'Second Assistant Director', callTime: '05:30', phone: '+44 7700 900123', email: 'b.okonkwo@productionoffice.example' },
  ],
  shots: [],
}

const cameraReport = {
  report: {
    title: 'Camera Report',
    report_number: 7,
    director: 'Ingrid Castellanos',
    camera_operator: 'Tobias Fairweather',
    first_ac: 'Priya Ramaswamy',
    camera_model: 'ARRI Alexa Mini LF',
    date: '2026-12-17',
    notes: 'Night exteriors in heavy rain',
  },
  shootDayLabel: 'Day 3',
  shots: [
    {
      scene_number: '112A',
      shot_number: '3',
      description: 'Keeper on the gallery',
      lens: '35mm',
      aperture: 'T2.8',
      frame_rate: '23.976',
      shutter_angle: '172.8',
      iso: '1600',
      takes: [
        { take_number: 12, clip_number: 'A007C012_261217', is_good: true, is_preferred: true, issue_flags: ['focus', 'boom_in_shot'], notes: 'Best performance, slight buzz in focus' },
      ],
    },
  ],
}

const packages = {
  packages: [
    {
      name: 'Night exterior lighting package',
      ownershipName: 'Northern Lights Rental House',
      items: [
        { name: 'SkyPanel S360-C with yoke and weather cover', category: 'lighting', quantity: 4, weightKg: 43.5, powerWatts: 1500 },
        { name: 'Atmospheric haze machine', category: 'special effects and pyrotechnics', quantity: 12, weightKg: 9, powerWatts: 1250 },
      ],
    },
  ],
}

const script = {
  lines: [
    { type: 'scene-heading', content: 'EXT. HARBOUR MOLE AND LIGHTHOUSE GALLERY - NIGHT #112A#' },
    { type: 'action', content: 'Rain hammers the lantern glass. ELEANOR RAVENSWORTH (50s), soaked through, hauls herself up the last rungs.' },
    { type: 'character', content: 'DETECTIVE INSPECTOR RAVENSWORTH (CONT\'D)' },
    { type: 'parenthetical', content: '(shouting over the storm)' },
    { type: 'dialogue', content: 'Whoever lit this lamp tonight knew exactly which ships were coming in.' },
    { type: 'transition', content: 'SMASH CUT TO:' },
  ],
  pdfOptions: { titlePage: true, sceneNumbers: true, font: 'Courier', watermark: '' },
  titlePage: { title: 'The Lighthouse Keepers', authors: ['Margaret Oyelaran-Fitzgerald'], basedOn: 'the novel by Ingrid Castellanos' },
}

// Each template with its data and the headings it prints, which must print whole.
const templates = [
  {
    name: 'gear list by department',
    templateType: 'gearlist',
    data: { gear: gearItems, gearGroupBy: 'department' },
    headings: ['Item', 'Qty', 'Department', 'Priority', 'Owner', 'Pickup', 'Dropoff', 'Notes', 'Critical', 'Essential'],
  },
  { name: 'gear list', templateType: 'gearlist', data: { gear: gearItems, gearGroupBy: 'flat' }, headings: ['Department', 'Priority'] },
  {
    name: 'schedule',
    templateType: 'schedule',
    data: { days: scheduleDays },
    headings: ['Time', 'Sc', 'Scene', 'Block', 'D/N', 'Location', 'Pages', 'Shots', 'Duration'],
  },
  {
    name: 'shot list',
    templateType: 'shotlist',
    data: { scenes, shots, customFields: [{ id: 'f1', label: 'Wardrobe' }] },
    headings: ['Shot', 'Description', 'Type', 'Angle', 'Move', 'Lens', 'Duration', 'Cast', 'Status', 'Notes', 'Wardrobe', 'progress'],
  },
  { name: 'storyboards', templateType: 'storyboard', data: { scenes, shots }, headings: ['Storyboards'] },
  {
    name: 'people',
    templateType: 'peoplelist',
    data: people,
    headings: ['Name', 'Character', 'Role', 'Status', 'Contact', 'Days', 'D1', 'D6', 'Maybe'],
  },
  {
    name: 'call sheet',
    templateType: 'callsheet',
    data: callsheet,
    headings: ['Start', 'Sc', 'Scene', 'Block', 'D/N', 'Location', 'Duration', 'Character', 'Actor', 'Call', 'Pickup', 'H/MU', 'Status', 'Phone', 'Email', 'Name', 'Role'],
  },
  {
    name: 'camera report',
    templateType: 'camera-report',
    data: cameraReport,
    headings: ['Take', 'Clip', 'Good', 'Best', 'Lens', 'Stop', 'FPS', 'Shutter', 'ISO', 'Issue', 'Flags', 'Notes'],
  },
  {
    name: 'gear packages',
    templateType: 'equipment-packages',
    data: packages,
    headings: ['Item', 'Department', 'Qty', 'Weight', 'Power', 'draw'],
  },
  {
    name: 'beat board',
    templateType: 'document-boards',
    data: {
      documents: [
        {
          title: 'Act Two Turning Points',
          docType: 'beatboard',
          beats: [
            { title: 'The lamp goes dark', description: 'Ravensworth finds the lantern deliberately extinguished during the storm' },
            { title: 'Confrontation on the gallery', description: 'The keepers accuse each other while the ferry approaches the breakwater' },
          ],
        },
      ],
    },
    headings: ['Beat', 'Board'],
  },
  {
    name: 'combined export cover',
    templateType: 'bundle-cover',
    data: {
      bundle: {
        sizeLabel: 'US Letter',
        orientationLabel: 'Portrait',
        entries: [
          { label: 'Shooting schedule', descriptor: 'Detailed, with shots' },
          { label: 'Gear list', descriptor: 'Grouped by department' },
        ],
      },
    },
    headings: [],
  },
  { name: 'screenplay', templateType: 'script', data: script, headings: [], orientations: ['portrait'] },
]

// The words of a text, without the punctuation around them.
function wordsOf(text) {
  return text
    .split(/\s+/)
    .map((word) => word.replace(/^[^\p{L}\p{N}]+|[^\p{L}\p{N}]+$/gu, ''))
    .filter(Boolean)
}

function stringsOf(value) {
  if (typeof value === 'string') return [value]
  if (Array.isArray(value)) return value.flatMap(stringsOf)
  if (value && typeof value === 'object') return Object.values(value).flatMap(stringsOf)
  return []
}

function decode(text) {
  return text.replace(/&(amp|lt|gt|quot|apos|#39);/g, (_, name) => ({ amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", '#39': "'" })[name])
}

// The pages of a PDF as lines of word boxes, in pdftotext's reading order.
function pagesOf(layout) {
  return [...layout.matchAll(/<page [^>]*>([\s\S]*?)<\/page>/g)].map(([, page]) =>
    [...page.matchAll(/<line [^>]*>([\s\S]*?)<\/line>/g)].map(([, line]) =>
      [...line.matchAll(/<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)<\/word>/g)].map(
        ([, xMin, yMin, xMax, yMax, text]) => ({ xMin: +xMin, yMin: +yMin, xMax: +xMax, yMax: +yMax, text: decode(text) }),
      ),
    ),
  )
}

// Words of one line closer than a point apart, or drawn over each other. The boxes are as tall
// as the font's ascent and descent, so those of adjacent lines overlap a little.
function crowding(a, b) {
  const width = Math.min(a.xMax, b.xMax) - Math.max(a.xMin, b.xMin)
  const height = Math.min(a.yMax, b.yMax) - Math.max(a.yMin, b.yMin)
  return width > -1 && height > 0.6 * Math.min(a.yMax - a.yMin, b.yMax - b.yMin)
}

// What is wrong with the layout of the pages: words running into each other, a known word split over two
// lines (the end of one line and the start of the next forming it), a heading not printed whole.
function layoutFaults(pages, vocabulary, headings) {
  const faults = []
  pages.forEach((lines, index) => {
    const words = lines.flat()
    for (let i = 0; i < words.length; i += 1) {
      for (let j = i + 1; j < words.length; j += 1) {
        if (crowding(words[i], words[j])) faults.push(`page ${index + 1}: "${words[i].text}" runs into "${words[j].text}"`)
      }
    }
    const known = (word) => vocabulary.has(word.toLowerCase())
    for (let i = 0; i + 1 < lines.length; i += 1) {
      const end = wordsOf(lines[i].at(-1)?.text ?? '').at(-1)
      const start = wordsOf(lines[i + 1][0]?.text ?? '')[0]
      if (!end || !start) continue
      if (!(known(end) && known(start)) && known(end + start)) faults.push(`page ${index + 1}: "${end + start}" is split as "${end}" / "${start}"`)
    }
  })
  const printed = new Set(pages.flat(2).flatMap((word) => wordsOf(word.text)))
  for (const heading of headings) {
    if (!printed.has(heading)) faults.push(`"${heading}" is not printed as a word of its own`)
  }
  return faults
}

const sizes = ['letter', 'a4']

for (const template of templates) {
  test(`the ${template.name} prints without crowded or split words`, async () => {
    const data = { ...common, ...template.data }
    const vocabulary = new Set([...stringsOf(data), ...template.headings].flatMap(wordsOf).map((word) => word.toLowerCase()))
    const faults = []
    for (const pageSize of sizes) {
      for (const orientation of template.orientations ?? ['portrait', 'landscape']) {
        const body = { templateType: template.templateType, data, orientation, pageSize, projectId }
        const answer = await owner.sb.functions.invoke('generate-pdf', { body, headers: { Accept: 'application/pdf' } })
        assert.equal(answer.error, null, `${template.name} on ${pageSize} ${orientation}`)
        const name = `${template.templateType}-${template.name.replace(/\W+/g, '-')}-${pageSize}-${orientation}`
        const file = join(folder, `${name}.pdf`)
        await writeFile(file, Buffer.from(await answer.data.arrayBuffer()))
        const layout = (await run('pdftotext', ['-bbox-layout', file, '-'], { maxBuffer: 16 * 1024 * 1024 })).stdout
        const found = layoutFaults(pagesOf(layout), vocabulary, template.headings)
        if (found.length === 0) continue
        await mkdir(pictures, { recursive: true })
        await copyFile(file, join(pictures, `${name}.pdf`))
        await run('pdftoppm', ['-png', '-r', '72', file, join(pictures, name)])
        faults.push(...found.map((fault) => `${pageSize} ${orientation}: ${fault}`))
      }
    }
    assert.deepEqual(faults, [], `pages kept as pictures in ${pictures}`)
  })
}
