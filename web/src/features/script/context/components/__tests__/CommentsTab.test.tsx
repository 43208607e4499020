import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { scriptCommentReactionsKey, scriptCommentsKey } from "../../data/useScriptComments";
import type { ScriptComment, ScriptCommentReaction } from "../../model/comments";
import { CommentsTab } from "../CommentsTab";

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "me" } }) }));
vi.mock("@/lib/realtime", () => ({ useRealtimeRoom: () => undefined }));

const comment = (id: string, fields: Partial<ScriptComment>): ScriptComment => ({
  id,
  script_id: "s1",
  project_id: null,
  user_id: "ana",
  parent_id: null,
  element_index: 0,
  body: id,
  is_resolved: false,
  created_at: `2026-01-01T00:00:0${id.length}Z`,
  updated_at: "2026-01-01T00:00:00Z",
  display_name: "Ana",
  avatar_url: null,
  ...fields,
});
const reaction = (id: string, userId: string, name: string | null): ScriptCommentReaction => ({
  id,
  comment_id: "a",
  user_id: userId,
  emoji: "🎬",
  created_at: "2026-01-01T00:00:00Z",
  display_name: name,
});

function renderTab(comments: ScriptComment[], reactions: ScriptCommentReaction[]) {
  const client = new QueryClient({ defaultOptions: { queries: { staleTime: Infinity } } });
  client.setQueryData(scriptCommentsKey("s1"), comments);
  client.setQueryData(scriptCommentReactionsKey("s1"), reactions);
  const texts = ["INT. HOUSE", "", "<b>Rain</b>"];
  render(
    <QueryClientProvider client={client}>
      <CommentsTab scriptId="s1" canEdit commentElementIndex={null} getElementText={(i) => texts[i] ?? ""} onJumpToLine={() => undefined} />
    </QueryClientProvider>,
  );
}

describe("the comments tab", () => {
  it("shows threads by anchor, an empty anchor as (empty line), other people's text as text and one chip per emoji", async () => {
    renderTab(
      [
        comment("a", { body: "<img src=x onerror=alert(1)>" }),
        comment("bb", { parent_id: "a", display_name: "  ", body: "Reply" }),
        comment("ccc", { element_index: 1 }),
        comment("dddd", { element_index: 2, is_resolved: true }),
      ],
      [reaction("r1", "ana", "Ana"), reaction("r2", "me", null)],
    );

    const jumps = screen.getAllByTitle("Jump to this line");
    expect(jumps.map((button) => button.textContent)).toEqual(["Element 0: INT. HOUSE", "Element 1: (empty line)"]);
    expect(screen.getByText("<img src=x onerror=alert(1)>")).toBeTruthy();
    expect(document.querySelector("img")).toBeNull();

    const chip = screen.getByTestId("script-comment-reaction");
    expect(chip.textContent).toBe("🎬2");
    expect(chip.getAttribute("title")).toBe("Ana, Someone");
    expect(chip.getAttribute("aria-pressed")).toBe("true");

    const reply = screen.getByTestId("script-comment-reply");
    expect(within(reply).getByText("Unknown")).toBeTruthy();
    expect(within(reply).getByText("?")).toBeTruthy();
    await userEvent.click(screen.getByRole("button", { name: "Hide replies" }));
    expect(screen.queryByTestId("script-comment-reply")).toBeNull();
    expect(screen.getByRole("button", { name: "View 1 reply" })).toBeTruthy();

    const resolved = screen.getByRole("button", { name: "Resolved (1)" });
    expect(screen.queryByText("<b>Rain</b>")).toBeNull();
    await userEvent.click(resolved);
    expect(screen.getByText("<b>Rain</b>")).toBeTruthy();
  });

  it("says when nothing is open", () => {
    renderTab([comment("a", { is_resolved: true })], []);
    expect(screen.getByText("All comments resolved")).toBeTruthy();
  });
});
