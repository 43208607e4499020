// A script's comments and reactions, live: the room on the comments table refetches both lists.
// Adding and resolving show at once and go back with a message when the backend refuses.
import { useMutation, useQuery, useQueryClient, type QueryClient } from "@tanstack/react-query";
import type { User } from "@supabase/supabase-js";

import { useAuth } from "@/lib/auth/AuthProvider";
import { supabase } from "@/lib/backend/supabase";
import { useRealtimeRoom } from "@/lib/realtime";
import { toast } from "@/lib/toast/toastStore";
import { ownReaction, type ScriptComment, type ScriptCommentReaction } from "../model/comments";

const FRESH_MS = 30_000;
export const NOT_AUTHENTICATED = "Not authenticated";

export const scriptCommentsKey = (scriptId: string) => ["script-comments", scriptId] as const;
export const scriptCommentReactionsKey = (scriptId: string) => ["script-comment-reactions", scriptId] as const;

type StoredComment = Omit<ScriptComment, "display_name" | "avatar_url">;

async function readComments(scriptId: string): Promise<ScriptComment[]> {
  const { data, error } = await supabase
    .from("script_comments")
    .select("id, script_id, project_id, user_id, parent_id, element_index, body, is_resolved, created_at, updated_at")
    .eq("script_id", scriptId)
    .order("created_at", { ascending: true });
  if (error) throw new Error(error.message);
  const rows = (data ?? []) as StoredComment[];
  const authorIds = [...new Set(rows.map((row) => row.user_id))];
  const profiles = new Map<string, { display_name: string | null; avatar_url: string | null }>();
  if (authorIds.length) {
    const answer = await supabase.from("profiles").select("id, display_name, avatar_url").in("id", authorIds);
    if (answer.error) throw new Error(answer.error.message);
    for (const profile of answer.data ?? [])
      profiles.set(profile.id as string, profile as { display_name: string | null; avatar_url: string | null });
  }
  return rows.map((row) => ({
    ...row,
    display_name: profiles.get(row.user_id)?.display_name ?? null,
    avatar_url: profiles.get(row.user_id)?.avatar_url ?? null,
  }));
}

async function readReactions(scriptId: string): Promise<ScriptCommentReaction[]> {
  const { data, error } = await supabase
    .from("script_comment_reactions")
    .select("id, comment_id, user_id, emoji, created_at, script_comments!inner(script_id)")
    .eq("script_comments.script_id", scriptId);
  if (error) throw new Error(error.message);
  return (data ?? []).map(({ id, comment_id, user_id, emoji, created_at }) => ({
    id,
    comment_id,
    user_id,
    emoji,
    created_at,
    display_name: null,
  }));
}

const metaText = (value: unknown) => (typeof value === "string" && value.trim() ? value.trim() : null);

function temporaryComment(user: User, scriptId: string, input: AddCommentInput): ScriptComment {
  const now = new Date().toISOString();
  const meta = (user.user_metadata ?? {}) as Record<string, unknown>;
  return {
    id: `temp-${Date.now()}`,
    script_id: scriptId,
    project_id: null,
    user_id: user.id,
    parent_id: input.parentId ?? null,
    element_index: input.elementIndex,
    body: input.body,
    is_resolved: false,
    created_at: now,
    updated_at: now,
    display_name: metaText(meta.display_name) ?? metaText(meta.full_name) ?? user.email ?? null,
    avatar_url: metaText(meta.avatar_url),
  };
}

export interface AddCommentInput {
  elementIndex: number;
  body: string;
  parentId?: string | null;
}

const messageOf = (error: unknown, fallback: string) => (error instanceof Error && error.message ? error.message : fallback);

// The comment list changes at once; the context keeps what to put back.
async function patchComments(client: QueryClient, scriptId: string, patch: (comments: ScriptComment[]) => ScriptComment[]) {
  const key = scriptCommentsKey(scriptId);
  await client.cancelQueries({ queryKey: key });
  const previous = client.getQueryData<ScriptComment[]>(key);
  client.setQueryData<ScriptComment[]>(key, patch(previous ?? []));
  return { previous };
}

export function useScriptComments(scriptId: string | null) {
  const user = useAuth().user;
  const client = useQueryClient();
  const id = scriptId ?? "";
  const commentsKey = scriptCommentsKey(id);
  const reactionsKey = scriptCommentReactionsKey(id);

  const comments = useQuery({ queryKey: commentsKey, enabled: !!scriptId, staleTime: FRESH_MS, queryFn: () => readComments(id) });
  const reactions = useQuery({ queryKey: reactionsKey, enabled: !!scriptId, staleTime: FRESH_MS, queryFn: () => readReactions(id) });
  useRealtimeRoom("script_comments", [commentsKey, reactionsKey], scriptId ? `script_id=eq.${scriptId}` : null);

  const rollback = (error: unknown, context: { previous: ScriptComment[] | undefined } | undefined, fallback: string) => {
    client.setQueryData(commentsKey, context?.previous);
    toast({ title: messageOf(error, fallback), variant: "destructive" });
  };

  const add = useMutation({
    mutationFn: async (input: AddCommentInput) => {
      if (!user) throw new Error(NOT_AUTHENTICATED);
      const { error } = await supabase.from("script_comments").insert({
        script_id: id,
        user_id: user.id,
        element_index: input.elementIndex,
        body: input.body,
        parent_id: input.parentId ?? null,
      });
      if (error) throw new Error(error.message);
    },
    onMutate: (input) => (user ? patchComments(client, id, (list) => [...list, temporaryComment(user, id, input)]) : undefined),
    onError: (error, _input, context) => rollback(error, context, "Failed to add comment"),
    onSettled: () => client.invalidateQueries({ queryKey: commentsKey }),
  });

  const resolve = useMutation({
    mutationFn: async ({ id: commentId, resolved }: { id: string; resolved: boolean }) => {
      const { data, error } = await supabase.from("script_comments").update({ is_resolved: resolved }).eq("id", commentId).select("id");
      if (error) throw new Error(error.message);
      if (!data?.length) throw new Error("You cannot resolve comments on this script");
    },
    onMutate: ({ id: commentId, resolved }) =>
      patchComments(client, id, (list) => list.map((c) => (c.id === commentId ? { ...c, is_resolved: resolved } : c))),
    onError: (error, _input, context) => rollback(error, context, "Failed to update comment"),
    onSettled: () => client.invalidateQueries({ queryKey: commentsKey }),
  });

  const react = useMutation({
    mutationFn: async ({ commentId, emoji }: { commentId: string; emoji: string }) => {
      if (!user) throw new Error(NOT_AUTHENTICATED);
      const current = client.getQueryData<ScriptCommentReaction[]>(reactionsKey) ?? [];
      const own = ownReaction(current, commentId, emoji, user.id);
      const { error } = own
        ? await supabase.from("script_comment_reactions").delete().eq("id", own.id)
        : await supabase.from("script_comment_reactions").insert({ comment_id: commentId, user_id: user.id, emoji });
      if (error) throw new Error(error.message);
    },
    onError: (error) => toast({ title: messageOf(error, "Failed to update reaction"), variant: "destructive" }),
    onSettled: () => client.invalidateQueries({ queryKey: reactionsKey }),
  });

  return {
    comments: comments.data ?? [],
    reactions: reactions.data ?? [],
    isLoading: comments.isLoading,
    /** Resolves to whether the comment was saved; a failure has already been shown. */
    addComment: (input: AddCommentInput) =>
      add.mutateAsync(input).then(
        () => true,
        () => false,
      ),
    isAdding: add.isPending,
    resolveComment: (input: { id: string; resolved: boolean }) => resolve.mutate(input),
    toggleReaction: (input: { commentId: string; emoji: string }) => react.mutate(input),
  };
}
