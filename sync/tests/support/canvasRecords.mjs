// Rows the canvas and collaboration tests need: a project with a document, its members, share
// links and their guests.
import { createHash, randomUUID } from 'node:crypto';

/** A project of `user` with a document in it (a whiteboard unless `type` says otherwise): {projectId, documentId}. */
export async function projectWithBoard(user, title = 'Storyboard Session', { type = 'whiteboard', documentTitle = 'Board' } = {}) {
  const workspace = await user.sb.from('workspaces').select('id').eq('type', 'personal').single();
  if (workspace.error) throw workspace.error;
  const project = await user.sb.from('projects').insert({ user_id: user.id, title, workspace_id: workspace.data.id }).select('id').single();
  if (project.error) throw project.error;
  const board = await user.sb
    .from('documents')
    .insert({ project_id: project.data.id, type, title: documentTitle, created_by: user.id })
    .select('id')
    .single();
  if (board.error) throw board.error;
  return { projectId: project.data.id, documentId: board.data.id };
}

/** Makes `user` a member of the project with `role`. */
export async function joinProject(backend, projectId, user, role = 'editor') {
  const joined = await backend.serviceClient().from('project_collaborators').insert({ project_id: projectId, user_id: user.id, role });
  if (joined.error) throw joined.error;
}

/** A share link of the document made by `user`, with one registered guest: {linkId, token, guestSecret, guestId}. */
export async function sharedWithGuest(backend, user, documentId, permission) {
  const link = await user.sb
    .from('document_share_links')
    .insert({ document_id: documentId, permission, created_by: user.id })
    .select('id, token')
    .single();
  if (link.error) throw link.error;
  const guestSecret = randomUUID();
  const guest = await backend
    .serviceClient()
    .from('document_share_guests')
    .insert({
      share_link_id: link.data.id,
      display_name: 'Visiting Gaffer',
      secret_hash: createHash('sha256').update(guestSecret).digest('hex'),
    })
    .select('id')
    .single();
  if (guest.error) throw guest.error;
  return { linkId: link.data.id, token: link.data.token, guestSecret, guestId: guest.data.id };
}
