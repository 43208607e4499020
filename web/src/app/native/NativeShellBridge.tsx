// The page's side of the native Apple host: it tells the host which page is on show and who is
// signed in, answers its searches and carries out its commands. Mounted by the phone layout;
// renders nothing outside the native host.
import { useQueryClient } from "@tanstack/react-query";
import { useCallback, useEffect, useSyncExternalStore } from "react";
import { useLocation, useNavigate } from "react-router-dom";

import { trackEvent } from "@/lib/analytics/analytics";
import { AnalyticsEvent } from "@/lib/analytics/analyticsEvents";
import { useAuth } from "@/lib/auth/AuthProvider";
import { isNativeHosted } from "@/lib/host/host";
import { useNativeMenuActions } from "@/lib/native/nativeMenu";
import { postToNativeShell } from "@/lib/native/nativeSession";
import { useThemePreference } from "@/lib/appearance/ThemePreference";
import { useOpenProjectSettings } from "@/features/projects/settings/components/useOpenProjectSettings";
import { useActiveWorkspace } from "@/features/workspaces/data/WorkspaceProvider";
import { createUntitledProject, createWorkspaceDocument } from "@/lib/native/hostCreate";
import type { NativeCommand } from "@/lib/native/nativeCommands";
import { NATIVE_READY_MESSAGE, nativeContextMessage, nativeUserMessage, type DocTitle } from "@/lib/native/nativeMessages";
import { useNativeCommands } from "@/lib/native/useNativeCommands";
import { NativeSearchResponder } from "./NativeSearchResponder";

export type NativeShellBridgeProps = {
  projectId: string | null;
  hasCollaborators: boolean;
  pageName: string | null;
  // Opens the phone layout's search or chat sheet; without one the host's open commands do nothing.
  openPalette?: (mode: "search" | "chat") => void;
  // The open project's title as the frame knows it, for when the project list does not hold it.
  projectTitle?: string | null;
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

type CreateTarget = Extract<NativeCommand, { kind: "create" }>["target"];

function ConnectedBridge({ projectId, hasCollaborators, pageName, openPalette, projectTitle, docTitle, count }: NativeShellBridgeProps) {
  const { pathname, search } = useLocation();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const { user, signOut } = useAuth();
  const { activeWorkspaceId, personalWorkspaceId } = useActiveWorkspace();
  const { preference, setThemePreference, variant, setVariant } = useThemePreference();
  const projectName = useProjectTitle(projectId) ?? (projectId ? (projectTitle ?? null) : null);
  const openSettings = useOpenProjectSettings(projectId);
  useNativeMenuActions();

  useEffect(() => postToNativeShell(NATIVE_READY_MESSAGE), []);

  const userMessage = user ? nativeUserMessage(user) : null;
  const userKey = userMessage ? JSON.stringify(userMessage) : null;
  useEffect(() => {
    if (userKey) postToNativeShell(JSON.parse(userKey));
  }, [userKey]);

  const context = nativeContextMessage({
    path: `${pathname}${search}`,
    projectId,
    projectName,
    collaborative: hasCollaborators,
    pageName,
    docTitle,
    count,
  });
  const contextKey = JSON.stringify(context);
  useEffect(() => postToNativeShell(JSON.parse(contextKey)), [contextKey]);

  // A create that fails leaves the page where it is; the host offers the command again.
  const create = async (target: CreateTarget) => {
    if (!user) return;
    try {
      if (target.kind === "project") {
        const workspaceId = activeWorkspaceId ?? personalWorkspaceId;
        if (!workspaceId) return;
        const id = await createUntitledProject(user.id, workspaceId);
        trackEvent(AnalyticsEvent.CREATE_PROJECT, { project_id: id });
        void queryClient.invalidateQueries({ queryKey: ["projects", user.id] });
        navigate(`/project/${id}`);
        return;
      }
      if (!activeWorkspaceId) return;
      const id = await createWorkspaceDocument(user.id, activeWorkspaceId, target.docType);
      void queryClient.invalidateQueries({ queryKey: ["workspace-documents"] });
      navigate(`/document/${id}`);
    } catch (error) {
      console.warn("[NativeShellBridge] create failed", error);
    }
  };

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
        openPalette?.("search");
        return;
      case "open-chat":
        openPalette?.("chat");
        return;
      case "logout":
        void signOut().catch((error: unknown) => console.warn("[NativeShellBridge] sign-out failed", error));
        return;
      case "rename":
        docTitle?.onRename?.();
        return;
      case "create":
        void create(command.target);
        return;
      case "project-settings":
        openSettings();
        return;
      // The search responder below keeps and answers these.
      case "search":
        return;
    }
  });
  return <NativeSearchResponder projectId={projectId} />;
}

export function NativeShellBridge(props: NativeShellBridgeProps) {
  return isNativeHosted() ? <ConnectedBridge {...props} /> : null;
}
