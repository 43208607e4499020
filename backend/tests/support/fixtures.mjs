// What the conformance files share for their set-up: `ok`, which fails the test on a client
// error and gives back the data, and projects owned by one user with an editor and a viewer.
import assert from 'node:assert/strict'

export const ok = (result) => {
  assert.equal(result.error, null, result.error?.message)
  return result.data
}

// A maker of projects that `users.ann` makes in her personal workspace, with `users.eve` as an
// editor and `users.vic` as a viewer, and any `moreCrew` ([name, role, page permissions]), all
// added by the service client `admin`. The maker gives a new project's id.
export function projectMaker(admin, users, moreCrew = []) {
  const crew = [['eve', 'editor', {}], ['vic', 'viewer', {}], ...moreCrew]
  return async (title) => {
    const workspaceId = ok(await users.ann.sb.from('workspaces').select('id').eq('type', 'personal').single()).id
    const projectId = ok(await users.ann.sb.from('projects').insert({ title, user_id: users.ann.id, workspace_id: workspaceId }).select('id').single()).id
    for (const [who, role, pagePermissions] of crew) {
      ok(await admin.from('project_collaborators').insert({ project_id: projectId, user_id: users[who].id, role, page_permissions: pagePermissions }))
    }
    return projectId
  }
}
