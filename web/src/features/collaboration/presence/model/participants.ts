// Who is in a document: the sessions that something live vouches for (awareness, a relay topic,
// our own), named only by the backend's roster, one participant per person.
import { participantOf, type Participant, type PresenceSession } from "./presenceSession";

export type Roster = ReadonlyMap<string, PresenceSession>;

export interface LiveSessionInputs {
  awarenessTokens: readonly string[];
  /** Tokens each relay topic reports as present. */
  topicTokens: Iterable<readonly string[]>;
  ownToken: string | null;
  roster: Roster;
  hasRelayTopic: boolean;
  /** Roster tokens the document's room has confirmed (see `nextVouchedSessions`). */
  vouched: ReadonlySet<string>;
}

export function liveSessionTokens(inputs: LiveSessionInputs): Set<string> {
  const awareness = new Set(inputs.awarenessTokens);
  const live = new Set(awareness);
  for (const tokens of inputs.topicTokens) for (const token of tokens) live.add(token);
  if (inputs.ownToken) live.add(inputs.ownToken);
  // Without a relay the roster is the only word on guests; a session the room confirmed and
  // then lost has left, even while the backend still lists it.
  if (!inputs.hasRelayTopic) {
    for (const token of inputs.roster.keys()) {
      if (!(inputs.vouched.has(token) && !awareness.has(token))) live.add(token);
    }
  }
  return live;
}

/**
 * The roster sessions the document's room confirms: kept while still in the roster or in
 * awareness, joined by awareness tokens the roster knows; none while the room is not connected.
 */
export function nextVouchedSessions(
  previous: ReadonlySet<string>,
  roster: Roster,
  awarenessTokens: readonly string[],
  roomConnected: boolean,
): Set<string> {
  if (!roomConnected) return new Set();
  const awareness = new Set(awarenessTokens);
  const vouched = new Set([...previous].filter((token) => roster.has(token) || awareness.has(token)));
  for (const token of awareness) if (roster.has(token)) vouched.add(token);
  return vouched;
}

/** One participant per identity (its earliest session): the local one first, then by joining. */
export function participantList(live: Iterable<string>, roster: Roster, localId: string | null): Participant[] {
  const earliest = new Map<string, PresenceSession>();
  for (const token of live) {
    const session = roster.get(token);
    if (!session) continue;
    const kept = earliest.get(session.id);
    if (!kept || session.joinedAt < kept.joinedAt || (session.joinedAt === kept.joinedAt && session.sessionToken < kept.sessionToken)) {
      earliest.set(session.id, session);
    }
  }
  return [...earliest.values()]
    .sort(
      (a, b) =>
        Number(b.id === localId) - Number(a.id === localId) ||
        a.joinedAt - b.joinedAt ||
        (a.sessionToken < b.sessionToken ? -1 : a.sessionToken > b.sessionToken ? 1 : 0),
    )
    .map((session) => participantOf(session, session.id === localId));
}
