// Who else is in the script's room, from the awareness states. The counts only inform (the page's
// "others are editing" notices); they never decide what anyone may do.
export interface RoomPeers {
  others: number;
  otherUsers: string[];
  unidentified: number;
}

export const UNNAMED_COLLABORATOR = "A collaborator";

interface AwarenessLike {
  clientID: number;
  getStates(): Map<number, Record<string, unknown>>;
}

function userOf(state: Record<string, unknown>): { id: string | null; name: string | null } {
  const user = state.user;
  if (!user || typeof user !== "object") return { id: null, name: null };
  const { id, name } = user as Record<string, unknown>;
  return {
    id: typeof id === "string" && id !== "" ? id : null,
    name: typeof name === "string" && name.trim() !== "" ? name : null,
  };
}

export function roomPeers(awareness: AwarenessLike | null, ownUserId: string | null): RoomPeers {
  if (!awareness) return { others: 1, otherUsers: [], unidentified: 1 };
  const names = new Set<string>();
  let others = 0;
  let unidentified = 0;
  for (const [clientId, state] of awareness.getStates()) {
    if (clientId === awareness.clientID) continue;
    others += 1;
    const user = userOf(state);
    if (!user.id) unidentified += 1;
    else if (user.id !== ownUserId) names.add(user.name ?? UNNAMED_COLLABORATOR);
  }
  return { others, otherUsers: [...names], unidentified };
}
