// Who else has the project open, and this client's own announcement there: its name, avatar,
// colour and the page it is on.
import { useEffect, useRef, useState } from "react";
import { useLocation } from "react-router-dom";

import { useProfileIdentity } from "@/features/account/identity/data/useProfileIdentity";
import { displayNameFromProfile } from "@/features/account/identity/model/names";
import { useAuth } from "@/lib/auth/AuthProvider";
import { presencePayload, type ActiveUser, type PresenceConnection, type PresenceProfile } from "../../model/projectPresence";
import { acquireProjectPresence, type ProjectPresenceHandle, type ProjectPresenceSnapshot } from "./projectPresenceStore";

export interface ProjectOnlineUsers {
  activeUsers: readonly ActiveUser[];
  connection: PresenceConnection;
  isConnected: boolean;
}

const NOBODY: ProjectOnlineUsers = { activeUsers: [], connection: "connecting", isConnected: false };

export function useProjectOnlineUsers(projectId: string | undefined): ProjectOnlineUsers {
  const { user } = useAuth();
  const userId = user?.id;
  const { pathname } = useLocation();
  const profileQuery = useProfileIdentity();
  const profile: PresenceProfile = profileQuery.isSuccess ? profileQuery.data : undefined;
  const [seen, setSeen] = useState<{ key: string; snapshot: ProjectPresenceSnapshot } | null>(null);
  const handle = useRef<ProjectPresenceHandle | null>(null);
  const key = projectId && userId ? `${projectId}:${userId}` : null;

  useEffect(() => {
    if (!projectId || !userId) return;
    const own = `${projectId}:${userId}`;
    const acquired = acquireProjectPresence(projectId, userId, (snapshot) => setSeen({ key: own, snapshot }));
    handle.current = acquired;
    return () => {
      handle.current = null;
      acquired.release();
    };
  }, [projectId, userId]);

  const metadataName = displayNameFromProfile(null, user?.user_metadata);
  const email = user?.email;
  const profileName = profile?.display_name;
  const profileAvatar = profile?.avatar_url;
  const profileRead = profile !== undefined;
  useEffect(() => {
    if (!userId || !handle.current) return;
    const readProfile = profileRead ? { display_name: profileName ?? null, avatar_url: profileAvatar ?? null } : undefined;
    const account = { id: userId, email, user_metadata: { display_name: metadataName } };
    handle.current.setPayload(presencePayload(account, readProfile, pathname, new Date()));
  }, [key, userId, email, metadataName, profileRead, profileName, profileAvatar, pathname]);

  if (!key || seen?.key !== key) return NOBODY;
  const { activeUsers, connection } = seen.snapshot;
  return { activeUsers, connection, isConnected: connection === "connected" };
}
