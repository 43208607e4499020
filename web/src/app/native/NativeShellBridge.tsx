// The page's side of the native Apple host: it tells the host which page is on show and who is
// signed in, and carries out the host's commands. Mounted by the phone layout; renders nothing
// outside the native host.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useSyncExternalStore } from "react";
import { useLocation, useNavigate } from "react-router-dom";

import { useAuth } from "../../lib/AuthProvider";
import { isNativeHosted } from "../../lib/host";
import { useNativeMenuActions } from "../../lib/nativeMenu";
import { postToNativeShell } from "../../lib/nativeSession";
import { useThemePreference } from "../../lib/ThemePreference";
import type { NativeCommand } from "./nativeCommands";
import { NATIVE_READY_MESSAGE, nativeContextMessage, nativeUserMessage, type DocTitle } from "./nativeMessages";
import { useNativeCommands } from "./useNativeCommands";

export type NativeShellBridgeProps = {
  projectId: string | null;
  hasCollaborators: boolean;
  pageName: string | null;
  openPalette: (mode: "search" | "chat") => void;
  // The page's own title and count as it publishes them to the frame.
  docTitle?: DocTitle | null;
  count?: string | number | null;
};

type ProjectRow = { id: string; title?: string | null };

function useProjectTitle(projectId: string | null): string | null {
  const { user } = useAuth();
  const client = useQueryClient();
  const userId = user?.id;
  // Reads the cached project list without fetching it; the projects provider keeps it.
  const subscribe = useCallback((listener: () => void) => client.getQueryCache().subscribe(listener), [client]);
  const data = useSyncExternalStore(subscribe, () => client.getQueryData<ProjectRow[]>(["projects", userId]));
  if (!projectId || !Array.isArray(data)) return null;
  return data.find((row) => row.id === projectId)?.title ?? null;
}

function ConnectedBridge({ projectId, hasCollaborators, pageName, openPalette, docTitle, count }: NativeShellBridgeProps) {
  const { pathname, search } = useLocation();
  const navigate = useNavigate();
  const { user, signOut } = useAuth();
  const { preference, setThemePreference, variant, setVariant } = useThemePreference();
  const projectName = useProjectTitle(projectId);
  useNativeMenuActions();

  useEffect(() => postToNativeShell(NATIVE_READY_MESSAGE), []);

  const userMessage = user ? nativeUserMessage(user) : null;
  const userKey = userMessage ? JSON.stringify(userMessage) : null;
  useEffect(() => {
    if (userKey) postToNativeShell(JSON.parse(userKey));
  }, [userKey]);

  const context = nativeContextMessage({ path: `${pathname}${search}`, projectId, projectName, collaborative: hasCollaborators, pageName, docTitle, count });
  const contextKey = JSON.stringify(context);
  useEffect(() => postToNativeShell(JSON.parse(contextKey)), [contextKey]);

  useNativeCommands((command: NativeCommand) => {
    switch (command.kind) {
      case "navigate":
        navigate(command.path);
        return;
      case "theme":
        if (command.scheme && command.scheme !== preference) setThemePreference(command.scheme);
        if (command.variant && command.variant !== variant) setVariant(command.variant);
        return;
      case "open-search":
        openPalette("search");
        return;
      case "open-chat":
        openPalette("chat");
        return;
      case "logout":
        void signOut().catch((error: unknown) => console.warn("[NativeShellBridge] sign-out failed", error));
        return;
      case "rename":
        docTitle?.onRename?.();
        return;
      // Creating records, the project settings dialog and project search answer once the
      // projects, documents and search parts of the application are in this build.
      case "create":
      case "project-settings":
      case "search":
        return;
    }
  });
  return null;
}

export function NativeShellBridge(props: NativeShellBridgeProps) {
  return isNativeHosted() ? <ConnectedBridge {...props} /> : null;
}
