// Project search latency with and without the trigram indexes, side by side: two backends on
// their own databases hold the same seeded project (SCENES scenes and SHOTS shots); the second
// one's migrations end by dropping the search indexes. Rounds take turns between them; every
// answer must be a success with the same number of rows from both before it counts. Output:
// median and p99 latency per query kind and backend, and the ratios indexed / unindexed.
//
//   node bench/search/run.mjs    # knobs: SCENES SHOTS REQUESTS ROUNDS REELMARK_BACKEND_BIN
import { cp, mkdtemp, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

import { sourceMigrations, startBackend } from '../../backend/tests/support/backend.mjs'

const sceneCount = Number(process.env.SCENES ?? 5000)
const shotCount = Number(process.env.SHOTS ?? 5000)
const requests = Number(process.env.REQUESTS ?? 200)
const rounds = Number(process.env.ROUNDS ?? 3)

const WORDS = ('harbour lighthouse diner neon alley rooftop kitchen station ferry market tunnel garden ' +
  'studio corridor bridge warehouse chapel motel bakery garage quarry orchard pier library').split(' ')
const MOVES = 'wide close insert over push pull crane tilt pan dolly track handheld'.split(' ')
const LENSES = ['18mm', '24mm', '35mm', '50mm', '85mm', '135mm']

// A fixed sequence, so both databases hold the same rows.
function seeded(seed) {
  let state = seed
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648
    return state / 2147483648
  }
}

function pick(random, list) {
  return list[Math.floor(random() * list.length)]
}

const QUERIES = [
  { kind: 'rare word', query: 'lighthouse ferry' },
  { kind: 'common word', query: 'crane' },
  { kind: 'shot ID', query: '417A' },
  { kind: 'scene number', query: 'scene 1200', scenePosition: 1200 },
]

async function withoutIndexes() {
  const dir = await mkdtemp(join(tmpdir(), 'reelmark-bench-migrations-'))
  await cp(sourceMigrations, dir, { recursive: true })
  await writeFile(join(dir, '9999_bench_without_search_indexes.sql'),
    'drop index public.scenes_name_trgm;\ndrop index public.shots_search_trgm;\n')
  return dir
}

async function seed(backend) {
  const admin = backend.serviceClient()
  const owner = await backend.signedInUser('bench')
  const personal = await admin.from('workspaces').select('id').eq('owner_id', owner.id).eq('type', 'personal').single()
  const project = await admin.from('projects').insert({ user_id: owner.id, workspace_id: personal.data.id, title: 'Bench' }).select().single()
  if (project.error) throw new Error(project.error.message)
  const random = seeded(7)
  const scenes = []
  for (let i = 0; i < sceneCount; i++) {
    scenes.push({ project_id: project.data.id, name: `${pick(random, WORDS)} ${pick(random, WORDS)} ${i + 1}`, position: i + 1 })
  }
  const sceneIds = []
  for (let i = 0; i < scenes.length; i += 1000) {
    const inserted = await admin.from('scenes').insert(scenes.slice(i, i + 1000)).select('id, position')
    if (inserted.error) throw new Error(inserted.error.message)
    sceneIds.push(...inserted.data.sort((a, b) => a.position - b.position).map((row) => row.id))
  }
  const shots = []
  for (let i = 0; i < shotCount; i++) {
    shots.push({
      project_id: project.data.id,
      shotlist_scene_id: sceneIds[i % sceneIds.length],
      shot_number: `${(i % 999) + 1}${String.fromCharCode(65 + (i % 26))}`,
      description: `${pick(random, MOVES)} on the ${pick(random, WORDS)} ${pick(random, MOVES)}`,
      lens: pick(random, LENSES),
      position: i,
    })
  }
  for (let i = 0; i < shots.length; i += 1000) {
    const inserted = await admin.from('shots').insert(shots.slice(i, i + 1000))
    if (inserted.error) throw new Error(inserted.error.message)
  }
  return { owner, projectId: project.data.id }
}

function rowCount(answer) {
  return Object.values(answer).reduce((sum, value) => sum + (Array.isArray(value) ? value.length : value ? 1 : 0), 0)
}

async function measure(target, q) {
  const latencies = []
  let rows = null
  for (let i = 0; i < requests; i++) {
    const t0 = performance.now()
    const { data, error } = await target.owner.sb.rpc('search_project_cmdk', {
      p_project_id: target.projectId,
      p_query: q.query,
      p_scene_position: q.scenePosition ?? null,
      p_script_scene_number: null,
      p_scopes: null,
      p_allowed_pages: null,
      p_edit_pages: null,
    })
    latencies.push(performance.now() - t0)
    if (error) throw new Error(`${q.kind}: ${error.message}`)
    rows = rowCount(data)
  }
  latencies.sort((a, b) => a - b)
  const at = (p) => latencies[Math.min(latencies.length - 1, Math.floor(p * latencies.length))]
  return { p50: at(0.5), p99: at(0.99), rows }
}

const migrations = await withoutIndexes()
const indexed = await startBackend({ timeoutMs: 120_000 })
const plain = await startBackend({ migrations, timeoutMs: 120_000 })
try {
  const targets = { indexed: await seed(indexed), unindexed: await seed(plain) }
  console.log(`search_project_cmdk over ${sceneCount} scenes and ${shotCount} shots, ${requests} calls per round, best of ${rounds} rounds`)
  for (const q of QUERIES) {
    const best = {}
    for (let round = 0; round < rounds; round++) {
      for (const [name, target] of Object.entries(targets)) {
        const result = await measure(target, q)
        if (!best[name] || result.p50 < best[name].p50) best[name] = result
      }
    }
    if (best.indexed.rows !== best.unindexed.rows) throw new Error(`${q.kind}: ${best.indexed.rows} rows with the indexes, ${best.unindexed.rows} without`)
    for (const [name, r] of Object.entries(best)) {
      console.log(`${q.kind.padEnd(13)} ${name.padEnd(10)} p50 ${r.p50.toFixed(2).padStart(7)} ms  p99 ${r.p99.toFixed(2).padStart(7)} ms  (${r.rows} rows)`)
    }
    console.log(`${q.kind.padEnd(13)} ratio      p50 ${(best.indexed.p50 / best.unindexed.p50).toFixed(2)}  p99 ${(best.indexed.p99 / best.unindexed.p99).toFixed(2)}  (indexed / unindexed)`)
  }
} finally {
  await indexed.stop()
  await plain.stop()
  await rm(migrations, { recursive: true, force: true })
}
