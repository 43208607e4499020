import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import ShortLinkRedirect from "../ShortLinkRedirect";
import { shortLinkTarget } from "../../model/shortLinkTarget";

const backend = vi.hoisted(() => ({ rpc: vi.fn() }));
const leave = vi.hoisted(() => vi.fn());

vi.mock("@/lib/backend/supabase", () => ({ supabase: { rpc: backend.rpc } }));
vi.mock("../../model/shortLinkTarget", async (importOriginal) => ({
  ...(await importOriginal<typeof import("../../model/shortLinkTarget")>()),
  leavePageFor: leave,
}));

afterEach(() => vi.clearAllMocks());

describe("short link targets", () => {
  it.each([
    ["https://reelmark.app/invite/abc?x=1", "https://reelmark.app/invite/abc?x=1"],
    ["http://example.com", "http://example.com/"],
    ["  https://example.com/a  ", "https://example.com/a"],
    ["javascript:alert(document.cookie)", null],
    ["JavaScript:alert(1)", null],
    ["data:text/html,<script>alert(1)</script>", null],
    ["file:///etc/passwd", null],
    ["/project/1", null],
    ["", null],
    [null, null],
    [42, null],
  ])("%j leads to %j", (stored, expected) => {
    expect(shortLinkTarget(stored)).toBe(expected);
  });
});

function open(path: string) {
  render(
    <MemoryRouter initialEntries={[path]}>
      <Routes>
        <Route path="/l/:slug" element={<ShortLinkRedirect />} />
        <Route path="/" element={<p>Home</p>} />
      </Routes>
    </MemoryRouter>,
  );
}

describe("short link page", () => {
  it("counts the click and leaves for a web address", async () => {
    backend.rpc.mockResolvedValue({ data: "https://example.com/reel", error: null });
    open("/l/reel");
    expect(screen.getByText("Redirecting…")).toBeInTheDocument();
    await vi.waitFor(() => expect(leave).toHaveBeenCalledWith("https://example.com/reel"));
    expect(backend.rpc.mock.calls).toEqual([["increment_short_link_click", { p_slug: "reel" }]]);
  });

  it.each([
    ["a target that is not a web address", { data: "javascript:alert(1)", error: null }],
    ["a disabled link", { data: null, error: null }],
    ["a database error", { data: null, error: { message: "boom" } }],
    ["a thrown error", new Error("offline")],
  ])("shows the not-found state for %s", async (_case, answer) => {
    if (answer instanceof Error) backend.rpc.mockRejectedValue(answer);
    else backend.rpc.mockResolvedValue(answer);
    open("/l/reel");
    expect(await screen.findByRole("heading", { name: "Link not found" })).toBeInTheDocument();
    expect(screen.getByText("This short link doesn't exist or has been disabled.")).toBeInTheDocument();
    expect(leave).not.toHaveBeenCalled();
    await userEvent.click(screen.getByRole("button", { name: "Go to Reelmark" }));
    expect(screen.getByText("Home")).toBeInTheDocument();
  });
});
