// Private channels joined before their user's access to the project changed, through the real
// client library: a member removed from the project, turned viewer or whose project is deleted
// is held to the new access over the channels already joined, without rejoining. Channels that
// may no longer be read are closed; a viewer stays on a document room but can no longer send.
import { after, before, test } from 'node:test'
import assert from 'node:assert/strict'

import { crewedProject, startBackend } from '../support/backend.mjs'

let backend
let admin
const users = {} // ann owns every project here; the others join one project each
let projects = 0

before(async () => {
  backend = await startBackend()
  admin = backend.serviceClient()
  for (const name of ['ann', 'cy', 'dee', 'eve']) users[name] = await backend.signedInUser(name)
})

after(async () => {
  for (const user of Object.values(users)) await user.sb.removeAllChannels()
  await backend?.stop()
})

// Waits for a condition the server brings about; a backend that never does fails the test.
async function until(check, what, timeoutMs = 20000) {
  const deadline = Date.now() + timeoutMs
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`)
    await new Promise((resolve) => setTimeout(resolve, 20))
  }
}

// A project of ann's with a rich document, and `member` in it with `role`.
async function projectWith(member, role) {
  projects += 1
  const projectId = await crewedProject(backend, users.ann, `Access ${projects}`, [{ user: member, role }])
  const doc = await users.ann.sb.from('documents')
    .insert({ project_id: projectId, type: 'richdoc', title: 'Treatment', created_by: users.ann.id }).select('id').single()
  assert.equal(doc.error, null)
  return { projectId, documentId: doc.data.id }
}

// Joins a private topic; `states` collects the channel's statuses, `heard` the updates it gets.
function joined(user, topic, states = [], heard = []) {
  const channel = user.sb.channel(topic, { config: { private: true, broadcast: { ack: true } } })
    .on('broadcast', { event: 'y-supabase-update' }, (message) => heard.push(message.payload.update))
  return new Promise((resolve) => channel.subscribe((status) => {
    states.push(status)
    if (status === 'SUBSCRIBED') resolve(channel)
  }))
}

const update = (text) => ({ type: 'broadcast', event: 'y-supabase-update', payload: { update: text } })
const sent = async (channel, text) => (await channel.send(update(text))) === 'ok'

async function succeeds(answer) {
  assert.equal((await answer).error, null)
}

for (const { name, member, change } of [
  {
    name: 'a member removed from the project',
    member: 'cy',
    change: ({ projectId }) => admin.from('project_collaborators').delete().eq('project_id', projectId).eq('user_id', users.cy.id),
  },
  {
    name: 'a member whose project is deleted',
    member: 'dee',
    change: ({ projectId }) => users.ann.sb.rpc('hard_delete_project', { p_project_id: projectId }),
  },
]) {
  test(`${name} has the project's channels closed and cannot send on them`, async () => {
    const project = await projectWith(users[member], 'editor')
    const room = `richdoc:${project.documentId}`
    const states = { room: [], presence: [] }
    const heard = []
    const listener = await joined(users.ann, room, [], heard)
    const memberRoom = await joined(users[member], room, states.room)
    const presence = await joined(users[member], `presence:project:${project.projectId}`, states.presence)
    assert.equal((await presence.track({ id: users[member].id })), 'ok')
    assert.ok(await sent(memberRoom, 'while a member'))
    await until(() => heard.includes('while a member'), 'the member\'s edit')

    await succeeds(change(project))
    await until(() => states.room.includes('CLOSED') && states.presence.includes('CLOSED'), 'the member\'s channels closing')
    assert.equal(await memberRoom.send(update('after losing access')), 'error')
    assert.ok(!heard.includes('after losing access'))
    await users[member].sb.removeAllChannels()
    await users.ann.sb.removeChannel(listener)
  })
}

test('an editor turned viewer stays on the document room, hears it, and can no longer send', async () => {
  const project = await projectWith(users.eve, 'editor')
  const room = `richdoc:${project.documentId}`
  const states = []
  const heardByOwner = []
  const heardByViewer = []
  const owner = await joined(users.ann, room, [], heardByOwner)
  const member = await joined(users.eve, room, states, heardByViewer)
  assert.ok(await sent(member, 'as editor'))
  await until(() => heardByOwner.includes('as editor'), 'the editor\'s edit')

  await succeeds(admin.from('project_collaborators').update({ role: 'viewer' })
    .eq('project_id', project.projectId).eq('user_id', users.eve.id))
  await until(async () => !(await sent(member, 'racing the change')), 'the viewer being refused')
  assert.equal(await member.send(update('as viewer')), 'error')
  assert.ok(await sent(owner, 'from the owner'))
  await until(() => heardByViewer.includes('from the owner'), 'the owner\'s edit reaching the viewer')
  assert.ok(!heardByOwner.includes('as viewer'))
  assert.deepEqual(states, ['SUBSCRIBED'])
  await users.eve.sb.removeChannel(member)
  await users.ann.sb.removeChannel(owner)
})
