// The availability queue in Chromium against a real backend: answers queued while the browser is
// offline are kept in the user's browser database, a later answer for the same member and day
// replaces the earlier one, and on coming back online the flush writes them to the availability
// tables (an upsert on the member-and-day key, or a delete for "unset") and empties the queue.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { projectWithMembers, signedInPage, signedInUser, startStack } from './support/stack.mjs';

let stack;
before(async () => {
  stack = await startStack();
});
after(async () => {
  await stack?.stop();
});

async function eventually(read, what) {
  const deadline = Date.now() + 60_000;
  for (;;) {
    const value = await read();
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`still waiting for ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

const queuedKeys = (page, userId) =>
  page.evaluate(
    (name) =>
      new Promise((resolve, reject) => {
        const open = indexedDB.open(name);
        open.onerror = () => reject(open.error);
        open.onsuccess = () => {
          const db = open.result;
          if (!db.objectStoreNames.contains('availability_queue')) {
            db.close();
            resolve([]);
            return;
          }
          const keys = db.transaction('availability_queue').objectStore('availability_queue').getAllKeys();
          keys.onsuccess = () => {
            db.close();
            resolve(keys.result.map(String));
          };
        };
      }),
    `reelmark-offline:${userId}`,
  );

test('answers queued offline reach the availability tables once the browser is back online', { timeout: 240_000 }, async () => {
  const owner = await signedInUser(stack.backend, 'avery');
  const projectId = await projectWithMembers(stack.backend, owner, 'Queue Days');
  const admin = stack.backend.serviceClient();
  const day = await admin.from('shoot_days').insert({ project_id: projectId, date: '2027-05-03', label: 'Day 1' }).select('id').single();
  assert.ifError(day.error);
  const crew = await admin.from('project_crew').insert({ project_id: projectId, name: 'Dana', role: 'Gaffer' }).select('id').single();
  assert.ifError(crew.error);
  const cast = await admin.from('project_cast').insert({ project_id: projectId, character_name: 'MARA' }).select('id').single();
  assert.ifError(cast.error);
  const castAnswer = await admin
    .from('cast_availability')
    .insert({ project_id: projectId, cast_id: cast.data.id, shoot_day_id: day.data.id, status: 'available' });
  assert.ifError(castAnswer.error);

  const page = await signedInPage(stack, owner);
  await page.goto(`${stack.site.url}/`);
  await page.waitForFunction(() => 'reelmarkOfflineQueue' in window, null, { timeout: 60_000 });
  await page.context().setOffline(true);
  const record = (type, personId, target) => ({
    type,
    project_id: projectId,
    person_id: personId,
    shoot_day_id: day.data.id,
    target_status: target,
  });
  await page.evaluate(
    async (records) => {
      for (const queued of records) await window.reelmarkOfflineQueue.enqueueAvailability(queued);
    },
    [
      record('crew_availability', crew.data.id, 'tentative'),
      record('crew_availability', crew.data.id, 'available'),
      record('cast_availability', cast.data.id, 'unset'),
    ],
  );
  assert.deepEqual((await queuedKeys(page, owner.userId)).sort(), [
    `cast_availability:${projectId}:${cast.data.id}:${day.data.id}`,
    `crew_availability:${projectId}:${crew.data.id}:${day.data.id}`,
  ]);

  await page.context().setOffline(false);
  const stored = await eventually(async () => {
    const { data } = await admin.from('crew_availability').select('status').eq('crew_id', crew.data.id);
    return data?.length === 1 ? data : null;
  }, 'the queued crew answer');
  assert.deepEqual(stored, [{ status: 'available' }]);
  await eventually(async () => {
    const { data } = await admin.from('cast_availability').select('id').eq('cast_id', cast.data.id);
    return data?.length === 0;
  }, 'the queued removal of the cast answer');
  await eventually(async () => (await queuedKeys(page, owner.userId)).length === 0, 'an empty queue');
  await page.close();
});
