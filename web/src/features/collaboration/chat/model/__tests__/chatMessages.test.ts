import { describe, expect, it } from "vitest";

import { oldestFirst, optimisticMessage, sendableText, senderName, type ProjectMessage } from "../chatMessages";

const message = (id: string, name: string | null): ProjectMessage => ({
  id,
  project_id: "p",
  user_id: "u",
  body: id,
  created_at: "2026-01-01T00:00:00Z",
  profile: { display_name: name, avatar_url: null, username: null },
});

describe("project chat rules", () => {
  it("shows the newest page oldest first", () => {
    expect(oldestFirst([message("3", null), message("2", null), message("1", null)]).map((row) => row.id)).toEqual(["1", "2", "3"]);
  });

  it("sends trimmed text only", () => {
    expect([sendableText("  hello \n"), sendableText(" \t "), sendableText("")]).toEqual(["hello", null, null]);
  });

  it("names a sender without a display name Teammate", () => {
    expect([senderName(message("1", "Ana")), senderName(message("2", "  ")), senderName({ ...message("3", null), profile: null })]).toEqual(
      ["Ana", "Teammate", "Teammate"],
    );
  });

  it("shows a message on its way at once with the sender's ids and an empty profile", () => {
    expect(optimisticMessage("tmp", "p", "u", "hi", new Date("2026-02-03T04:05:06Z"))).toEqual({
      id: "tmp",
      project_id: "p",
      user_id: "u",
      body: "hi",
      created_at: "2026-02-03T04:05:06.000Z",
      profile: { display_name: null, avatar_url: null, username: null },
    });
  });
});
