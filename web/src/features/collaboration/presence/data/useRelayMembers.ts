// One presence relay member per topic for the editor's awareness. Members follow the topic list;
// a topic that goes away while the editor stays leaves without taking the editor's own awareness
// state with it.
import { useEffect, useRef, useState } from "react";
import type { Awareness } from "y-protocols/awareness";

import type { Roster } from "../model/participants";
import { presenceRelay, type PresenceRelayMember } from "../relay/presenceRelay";
import type { RelayClient } from "../relay/relayChannel";

export type TopicSessions = ReadonlyMap<string, readonly string[]>;

function ignoreStatus(): void {}

export function useRelayMembers(
  topics: readonly string[],
  awareness: Awareness | null,
  token: string | null,
  roster: Roster,
  refreshRoster: () => void,
  client: RelayClient,
): TopicSessions {
  const [sessions, setSessions] = useState<TopicSessions>(() => new Map());
  const members = useRef(new Map<string, PresenceRelayMember>());
  // The relay reads these through its roster view when a frame or presence change arrives.
  const latest = useRef({ roster, refreshRoster, token });
  useEffect(() => {
    latest.current = { roster, refreshRoster, token };
  });

  useEffect(() => {
    if (!awareness) return;
    const current = new Map<string, PresenceRelayMember>();
    members.current = current;
    return () => {
      for (const member of current.values()) member.destroy();
      current.clear();
      setSessions(new Map());
    };
  }, [awareness, client]);

  const topicsKey = topics.join("\n");
  useEffect(() => {
    if (!awareness) return;
    const current = members.current;
    const wanted = new Set(topicsKey ? topicsKey.split("\n") : []);
    for (const [topic, member] of [...current]) {
      if (wanted.has(topic)) continue;
      member.destroy({ keepLocalState: true });
      current.delete(topic);
      setSessions((previous) => {
        const next = new Map(previous);
        next.delete(topic);
        return next;
      });
    }
    for (const topic of wanted) {
      if (current.has(topic)) continue;
      const view = {
        get: (sessionToken: string) => latest.current.roster.get(sessionToken) ?? null,
        refresh: () => latest.current.refreshRoster(),
      };
      const onSessions = (tokens: string[]) => setSessions((previous) => new Map(previous).set(topic, tokens));
      current.set(topic, presenceRelay(topic, awareness, ignoreStatus, onSessions, view, latest.current.token, client));
    }
  }, [topicsKey, awareness, client]);

  useEffect(() => {
    for (const member of members.current.values()) member.setSession(token);
  }, [token, topicsKey, awareness, client]);

  useEffect(() => {
    for (const member of members.current.values()) member.resync();
  }, [roster]);

  return sessions;
}
