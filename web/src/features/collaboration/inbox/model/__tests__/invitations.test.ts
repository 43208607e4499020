import { describe, expect, it } from "vitest";

import {
  matchInvitation,
  mergeById,
  projectInviterName,
  workspaceInviterName,
  type PendingProjectInvite,
  type PendingWorkspaceInvite,
} from "../invitations";

const project = (id: string, title: string, inviter: string): PendingProjectInvite => ({
  kind: "project",
  id,
  token_hash: `hash-${id}`,
  project_id: `p-${id}`,
  invited_by: null,
  project_title: title,
  inviter_name: inviter,
  inviter_username: null,
  inviter_avatar_url: null,
});
const workspace: PendingWorkspaceInvite = {
  kind: "workspace",
  id: "w1",
  token_hash: "hash-w1",
  workspace_id: "ws",
  workspace_name: "Harbour Films",
  inviter_name: "Ana",
};
const ferry = project("a", "Night Ferry", "@ana");
const pier = project("b", "Pier 9", "@ben");
// The stored hash of each token the tests' links carry.
const hashOf = (token: string) => ({ tokA: "hash-a", tokW: "hash-w1", stale: "hash-gone" })[token];

const notice = (title: string, body: string, link: string | null = null, category = "invites") => ({ category, title, body, link });

describe("matchInvitation", () => {
  it.each([
    ["the link's token", notice("Project invite", "", "/invite/tokA"), [ferry, pier], "a", "tokA"],
    [
      "a stale token, even when the text names a project",
      notice("Project invite", "Join Pier 9", "/invite/stale"),
      [ferry, pier],
      null,
      null,
    ],
    ["the named project", notice("Project invite", "You were asked to join Pier 9"), [ferry, pier], "b", null],
    ["the named inviter", notice("@ana wants you", ""), [pier, ferry], "a", null],
    ["the only pending invitation", notice("You have an invite", ""), [pier], "b", null],
    ["nothing among several unnamed", notice("You have an invite", ""), [ferry, pier], null, null],
    ["nothing for another category", notice("Pier 9", "", null, "updates"), [pier], null, null],
  ])("finds %s", (_label, row, invites, id, token) => {
    const match = matchInvitation(row, invites, [workspace], hashOf);
    expect(match?.invite.id ?? null).toBe(id);
    expect(match?.token ?? null).toBe(token);
  });

  it("matches a workspace invite notification against workspace invitations only", () => {
    expect(matchInvitation(notice("Workspace invite", "", "/invite/tokW"), [ferry], [workspace], hashOf)).toEqual({
      invite: workspace,
      token: "tokW",
    });
    expect(matchInvitation(notice("Workspace invite", "Night Ferry"), [ferry], [], hashOf)).toBeNull();
  });
});

describe("invitation lists", () => {
  it("lists an invitation found by address and by account once, address matches first", () => {
    expect(mergeById([pier, ferry], [ferry, project("c", "Dock", "@cy")]).map((row) => row.id)).toEqual(["b", "a", "c"]);
  });

  it("names inviters as each kind prefers", () => {
    const both = { id: "u", display_name: " Ana Lee ", username: "ana" };
    expect([projectInviterName(both), workspaceInviterName(both)]).toEqual(["@ana", "Ana Lee"]);
    expect([projectInviterName({ id: "u", display_name: "  ", username: null }), workspaceInviterName(undefined)]).toEqual([
      "Someone",
      null,
    ]);
  });
});
