// Keeps the editor's mention candidates current: the workspace's and the project's members,
// with the people on the canvas marked present. Mounted on writable canvases only.
import { QueryClientContext, useQuery } from "@tanstack/react-query";
import { useContext, useLayoutEffect, useMemo } from "react";
import { useEditor, useValue } from "tldraw";

import { useAuth } from "@/lib/auth/AuthProvider";
import { getQueryClient } from "@/lib/backend/queryClient";

import { reelmarkTldrawUser } from "../data/useTldrawSync";
import { projectMembersQuery, workspaceIdQuery, workspaceMembersQuery } from "../data/mentionMembers";
import { buildMentionCandidates, presentUserIds, type MentionCandidate } from "../model/mentionCandidates";
import { useCanvasContext } from "./CanvasContext";
import { mentionCandidatesAtom } from "./todo/todoAtoms";

export function MentionCandidatesProvider() {
  const editor = useEditor();
  const { documentId, projectId } = useCanvasContext();
  const { user } = useAuth();
  const client = useContext(QueryClientContext) ?? getQueryClient();
  const signedIn = !!user;
  const project = projectId || null;
  const workspaceId = useQuery(workspaceIdQuery(project, documentId || null, signedIn), client).data ?? null;
  const workspace = useQuery(workspaceMembersQuery(workspaceId), client).data;
  const members = useQuery(projectMembersQuery(project, signedIn), client).data;
  const canvasUserId = useValue("canvas user id", () => reelmarkTldrawUser.get()?.id ?? null, []);
  const collaboratorIds = useValue(
    "collaborator ids",
    () =>
      editor
        .getCollaborators()
        .map((peer) => peer.userId)
        .join("\n"),
    [editor],
  );

  const candidates = useMemo(
    () =>
      buildMentionCandidates(
        [...(workspace ?? []), ...(members ?? [])],
        user?.id ?? null,
        presentUserIds([canvasUserId, ...collaboratorIds.split("\n")]),
      ),
    [workspace, members, user?.id, canvasUserId, collaboratorIds],
  );

  useLayoutEffect(() => {
    mentionCandidatesAtom(editor).set(candidates);
  }, [editor, candidates]);
  useLayoutEffect(
    () => () => {
      mentionCandidatesAtom(editor).set([]);
    },
    [editor],
  );
  return null;
}

/** The editor's current mention candidates. */
export function useMentionCandidates(): MentionCandidate[] {
  const editor = useEditor();
  return useValue("mention candidates", () => mentionCandidatesAtom(editor).get(), [editor]);
}
