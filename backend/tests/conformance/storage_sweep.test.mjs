// Object files that no row names (left by a crash between writing and committing) are removed
// when the backend starts again; every file a row names survives the sweep.
import { test } from 'node:test'
import assert from 'node:assert/strict'
import { mkdtemp, readdir, rm, utimes, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'

import { startBackend } from '../support/backend.mjs'

test('a restart sweeps unnamed files and keeps every stored object', async () => {
  const dataDir = await mkdtemp(join(tmpdir(), 'reelmark-storage-sweep-'))
  try {
    let backend = await startBackend({ dataDir })
    const paths = ['kept/one.png', 'kept/two.png']
    for (const path of paths) {
      const up = await backend.serviceClient().storage.from('avatars').upload(path, new Blob([path], { type: 'image/png' }))
      assert.equal(up.error, null)
    }
    await backend.stop()

    const folder = join(dataDir, 'storage', 'avatars')
    const stray = join(folder, '0123456789abcdef0123456789abcdef')
    const fresh = join(folder, 'fedcba9876543210fedcba9876543210')
    await writeFile(stray, 'half an upload')
    await writeFile(fresh, 'an upload still committing')
    const hourAgo = new Date(Date.now() - 3600 * 1000)
    await utimes(stray, hourAgo, hourAgo)

    backend = await startBackend({ dataDir })
    try {
      const left = await readdir(folder)
      assert.equal(left.includes('0123456789abcdef0123456789abcdef'), false, 'the old unnamed file is gone')
      assert.equal(left.includes('fedcba9876543210fedcba9876543210'), true, 'a young file is left alone')
      assert.equal(left.length, 3)
      for (const path of paths) {
        const down = await backend.serviceClient().storage.from('avatars').download(path)
        assert.equal(await down.data.text(), path)
      }
    } finally {
      await backend.stop()
    }
  } finally {
    await rm(dataDir, { recursive: true, force: true })
  }
})
