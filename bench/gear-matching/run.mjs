// Gear name matching against the seeded catalogue: time per match of 1,000 gear names through
// the real client, beside the cheapest catalogue answer (one exact name lookup over the table API)
// as the baseline in the same rounds, and the agreement of the matches with a hand-labelled list
// of 100 names (labelled-names.json: name -> the catalogue entry it is, or null).
//
//   node bench/gear-matching/run.mjs    # knobs: NAMES ROUNDS REELMARK_BACKEND_BIN
import { readFile } from 'node:fs/promises'

import { startBackend } from '../../backend/tests/support/backend.mjs'

const nameCount = Number(process.env.NAMES ?? 1000)
const rounds = Number(process.env.ROUNDS ?? 3)
const here = new URL('.', import.meta.url)

// The page's rule (web/src/features/gear/model/catalog/enrichmentDecision.ts): only these kinds,
// at or above 0.8, link without a review; the vector match is asked below 0.5 and offers a
// candidate from 0.6.
const AUTO_LINK_TYPES = new Set(['exact', 'alias', 'token'])
const autoLinks = (row) => row !== undefined && row.similarity_score >= 0.8 && AUTO_LINK_TYPES.has(row.match_type)

function seeded(seed) {
  let state = seed
  return () => {
    state = (state * 1103515245 + 12345) % 2147483648
    return state / 2147483648
  }
}

// Names as people type them: as listed, in other letters and dashes, without the brand, with a
// slip of two letters, with a word more, or gear the catalogue does not have.
const OTHER_GEAR = ['gaffer tape', 'directors chair', 'walkie talkie', 'costume rack', 'pop up tent', 'cooler box', 'folding table', 'hand truck']
function workload(records) {
  const random = seeded(11)
  const names = []
  for (let i = 0; i < nameCount; i++) {
    const record = records[Math.floor(random() * records.length)]
    const kind = Math.floor(random() * 6)
    let name = record.name
    if (kind === 1) name = name.toLowerCase().replace(/ /g, random() < 0.5 ? '-' : ' ')
    else if (kind === 2 && record.brand) name = name.slice(record.brand.length).trim()
    else if (kind === 3 && name.length > 6) {
      const at = 2 + Math.floor(random() * (name.length - 4))
      name = name.slice(0, at) + name[at + 1] + name[at] + name.slice(at + 2)
    } else if (kind === 4) name = `${name} ${['kit', 'body', 'set', '2x'][Math.floor(random() * 4)]}`
    else if (kind === 5) name = `${OTHER_GEAR[Math.floor(random() * OTHER_GEAR.length)]} ${i}`
    names.push(name)
  }
  return names
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b)
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))]
}

async function timed(names, call) {
  const times = []
  for (const name of names) {
    const start = performance.now()
    const { error } = await call(name)
    if (error) throw new Error(error.message)
    times.push(performance.now() - start)
  }
  return times
}

async function main() {
  const seedFile = async (file) => JSON.parse(await readFile(new URL(`../../web/public/data/${file}`, import.meta.url), 'utf8'))
  const records = [...(await seedFile('cinema_gear_specs.json')), ...(await seedFile('cinema_gear_specs_extra.json'))]
  const labelled = JSON.parse(await readFile(new URL('labelled-names.json', here), 'utf8'))
  const backend = await startBackend()
  try {
    const imported = await backend.serviceClient().functions.invoke('gear-seed-import', { body: records })
    if (imported.error) throw new Error(imported.error.message)
    const user = await backend.signedInUser('bench')
    const sb = user.sb
    const names = workload(records)

    const match = (name) => sb.rpc('match_gear_catalog', { search_name: name, p_category: null })
    const lookup = (name) => sb.from('gear_catalog_items').select('id').eq('canonical_name', name)
    const embed = (name) => sb.functions.invoke('gear-embed', { body: { mode: 'query', name, category: null } })
    await timed(names.slice(0, 50), match) // warm the connection pool and caches
    const best = { match: null, lookup: null, embed: null }
    for (let round = 0; round < rounds; round++) {
      for (const [kind, call] of [['lookup', lookup], ['match', match], ['embed', embed]]) {
        const times = await timed(names, call)
        const median = percentile(times, 50)
        if (!best[kind] || median < best[kind].median) best[kind] = { median, p99: percentile(times, 99) }
      }
    }

    const tally = { linkedRight: 0, linkedWrong: 0, reviewRight: 0, reviewWrong: 0, missed: 0, noneClean: 0, noneLinked: 0, noneSuggested: 0 }
    const misses = []
    for (const [name, expected] of labelled) {
      const { data: rows, error } = await match(name)
      if (error) throw new Error(error.message)
      // The page asks the vector match for weak name matches; its answer, when it gives one,
      // decides (a candidate from 0.6, never linked), and a failed call leaves the name match.
      let top = rows[0]
      let linked = autoLinks(top)
      if (!top || top.similarity_score < 0.5) {
        const vector = (await embed(name)).data?.matches
        if (Array.isArray(vector)) {
          const first = vector[0]
          top = first && first.similarity_score >= 0.6 ? first : undefined
          linked = false
        }
      }
      const topName =
        top?.canonical_name ?? (top ? (await sb.from('gear_catalog_items').select('canonical_name').eq('id', top.catalog_id).single()).data?.canonical_name : undefined)
      if (expected === null) {
        if (!top) tally.noneClean++
        else if (linked) tally.noneLinked++
        else tally.noneSuggested++
        continue
      }
      if (!top) tally.missed++
      else if (linked) tally[topName === expected ? 'linkedRight' : 'linkedWrong']++
      else tally[topName === expected ? 'reviewRight' : 'reviewWrong']++
      if (topName !== expected) misses.push(`${name} -> ${topName ?? 'nothing'} (want ${expected})`)
    }

    const ms = (value) => value.toFixed(2)
    console.log(`catalogue: ${records.length} seed records (${imported.data.imported} imported, ${imported.data.aliases_created} aliases); ${names.length} names, best of ${rounds} rounds`)
    console.log('path                       median ms   p99 ms   median / lookup')
    for (const [kind, label] of [['lookup', 'exact name lookup (base)'], ['match', 'match_gear_catalog'], ['embed', 'gear-embed']]) {
      console.log(`${label.padEnd(26)} ${ms(best[kind].median).padStart(9)} ${ms(best[kind].p99).padStart(8)} ${(best[kind].median / best.lookup.median).toFixed(2).padStart(17)}`)
    }
    const labelledCount = labelled.filter(([, e]) => e !== null).length
    console.log(`\nlabelled names: ${labelled.length} (${labelledCount} in the catalogue, ${labelled.length - labelledCount} not)`)
    console.log(`linked automatically, right entry: ${tally.linkedRight}`)
    console.log(`linked automatically, wrong entry: ${tally.linkedWrong}`)
    console.log(`offered for review, right entry first: ${tally.reviewRight}`)
    console.log(`offered for review, another entry first: ${tally.reviewWrong}`)
    console.log(`no candidate: ${tally.missed}`)
    console.log(`not in the catalogue: ${tally.noneClean} without a candidate, ${tally.noneSuggested} offered for review, ${tally.noneLinked} linked`)
    const agree = tally.linkedRight + tally.reviewRight + tally.noneClean
    console.log(`agreement (right entry linked or first for review; nothing for gear not in the catalogue): ${agree} of ${labelled.length}`)
    if (misses.length) console.log(`\nfirst candidate differs:\n  ${misses.join('\n  ')}`)
  } finally {
    await backend.stop()
  }
}

await main()
