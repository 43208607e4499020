import { describe, expect, it } from "vitest";

import { liveSessionTokens, nextVouchedSessions, participantList, type Roster } from "../model/participants";
import type { PresenceSession } from "../model/presenceSession";

const t = (n: number) => n.toString(16).padStart(16, "0");

function session(n: number, id: string, joinedAt: number): PresenceSession {
  return { sessionToken: t(n), id, name: id, username: null, color: "#123", avatarUrl: null, kind: "member", joinedAt, canEdit: null };
}

const roster: Roster = new Map(
  [
    session(1, "member:me", 50),
    session(2, "member:ann", 10),
    session(3, "member:ann", 5),
    session(4, "guest:g", 20),
    session(5, "member:bo", 20),
  ].map((s) => [s.sessionToken, s]),
);

describe("participants", () => {
  it("shows one participant per identity, the earliest session, local first then by joining", () => {
    const list = participantList([t(1), t(2), t(3), t(4), t(5), t(99)], roster, "member:me");
    expect(list.map((p) => [p.id, p.isLocal])).toEqual([
      ["member:me", true],
      ["member:ann", false],
      ["guest:g", false],
      ["member:bo", false],
    ]);
  });

  it("orders sessions that joined together by token", () => {
    expect(participantList([t(5), t(4)], roster, null).map((p) => p.id)).toEqual(["guest:g", "member:bo"]);
  });

  const base = { awarenessTokens: [t(2)], topicTokens: [[t(4)]], ownToken: t(1), roster, vouched: new Set<string>() };
  it.each([
    ["with a relay, awareness, topic and own tokens", { hasRelayTopic: true }, [t(2), t(4), t(1)]],
    ["without a relay, every roster token too", { hasRelayTopic: false }, [t(2), t(4), t(1), t(3), t(5)]],
    [
      "without a relay, not a vouched token that left awareness",
      { hasRelayTopic: false, vouched: new Set([t(3), t(2)]) },
      [t(2), t(4), t(1), t(5)],
    ],
  ])("counts as live %s", (_case, change, expected) => {
    expect([...liveSessionTokens({ ...base, ...change })]).toEqual(expected);
  });

  it.each([
    ["keeps known awareness tokens while connected", new Set<string>(), [t(2), t(77)], true, [t(2)]],
    ["keeps a vouched token still in the roster", new Set([t(3)]), [], true, [t(3)]],
    ["keeps a vouched token still in awareness", new Set([t(77)]), [t(77)], true, [t(77)]],
    ["drops a vouched token gone from both", new Set([t(77)]), [], true, []],
    ["vouches for nothing while the room is not connected", new Set([t(3)]), [t(2)], false, []],
  ])("%s", (_case, previous, awareness, connected, expected) => {
    expect([...nextVouchedSessions(previous, roster, awareness, connected)]).toEqual(expected);
  });
});
