// What the page tells the native host: its readiness, the signed-in user and the page on show.
import type { User } from "@supabase/supabase-js";

export type NativeContextMessage = {
  type: "context";
  path: string;
  projectId: string | null;
  projectName: string | null;
  collaborative: boolean;
  pageName: string | null;
  pageCount: string | null;
  renameable: boolean;
};

export type NativeUserMessage = { type: "user"; name: string; email: string | null; avatarUrl: string | null };

export const NATIVE_READY_MESSAGE = { type: "ready" } as const;

export type DocTitle = { title: string; onRename?: () => void };

export type ContextInput = {
  path: string;
  projectId: string | null | undefined;
  projectName: string | null | undefined;
  collaborative: boolean;
  pageName: string | null | undefined;
  docTitle: DocTitle | null | undefined;
  count: string | number | null | undefined;
};

export function nativeContextMessage(input: ContextInput): NativeContextMessage {
  const count = input.count === null || input.count === undefined ? "" : String(input.count);
  return {
    type: "context",
    path: input.path,
    projectId: input.projectId ?? null,
    projectName: input.projectName ?? null,
    collaborative: input.collaborative,
    pageName: input.docTitle?.title ?? input.pageName ?? null,
    pageCount: count === "" ? null : count,
    renameable: typeof input.docTitle?.onRename === "function",
  };
}

function text(value: unknown): string | null {
  return typeof value === "string" && value.trim() !== "" ? value.trim() : null;
}

export function nativeUserMessage(user: Pick<User, "email" | "user_metadata">): NativeUserMessage {
  const meta = (user.user_metadata ?? {}) as Record<string, unknown>;
  const email = text(user.email);
  return {
    type: "user",
    name: text(meta.full_name) ?? text(meta.name) ?? email ?? "Account",
    email,
    avatarUrl: text(meta.avatar_url),
  };
}
