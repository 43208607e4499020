import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes, useLocation } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { authSession, type AuthState } from "@/test/testAuth";
import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import AcceptInvite from "../AcceptInvite";
import { readPendingInvite } from "../../data/pendingInvite";
import { answers, calledFunctions, resetInviteBackend, rpc, workspaceNames, type Answer } from "@/test/inviteBackend";

const auth = vi.hoisted(() => ({ state: "guest" as string }));
vi.mock("@/lib/backend/supabase", async () => ({ supabase: (await import("@/test/inviteBackend")).supabase }));
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => authSession(auth.state as AuthState) }));

afterEach(() => {
  resetInviteBackend();
  dismissToast();
  localStorage.clear();
});

function Where() {
  const { pathname, search } = useLocation();
  return <output data-testid="where">{`${pathname}${search}`}</output>;
}

function visit(path: string, state: AuthState = "guest") {
  auth.state = state;
  render(
    <QueryClientProvider client={new QueryClient()}>
      <MemoryRouter initialEntries={[path]}>
        <Routes>
          <Route path="/invite/:token?" element={<AcceptInvite />} />
          <Route path="*" element={<Where />} />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const where = (path: string) => waitFor(() => expect(screen.getByTestId("where").textContent).toBe(path));

const projectRow = (fields: Record<string, unknown> = {}) => ({
  data: [{ kind: "personal", project_title: "Night Shoot", role: "editor", inviter_name: "Ann Director", status: "pending", ...fields }],
  error: null,
});
const workspaceRow = (fields: Record<string, unknown> = {}) => ({
  data: [{ role: "member", status: "pending", workspace_name: "Northern Films", inviter_name: "Ann Director", ...fields }],
  error: null,
});
const none = { data: [], error: null };

function backendAnswers(preview: Answer, details: Answer = none) {
  answers.set("get_invite_preview", preview);
  answers.set("get_invite_details", details);
}

describe("the invitation page", () => {
  it.each<[string, Answer, Answer, string[]]>([
    ["a project invitation", projectRow(), none, ["Project Invite", "Ann Director", '"Night Shoot"', "Role: Editor"]],
    [
      "a project row without names",
      projectRow({ project_title: null, inviter_name: null }),
      none,
      ["Project Invite", "Someone", '"Untitled"'],
    ],
    ["a row answered alone", { data: projectRow().data[0], error: null }, none, ["Project Invite", '"Night Shoot"']],
    [
      "a token only the workspace lookup knows",
      none,
      workspaceRow({ inviter_name: null }),
      ["Workspace Invite", "Someone", '"Northern Films"', "Role: Member"],
    ],
    [
      "a failed project lookup",
      { data: null, error: { message: "boom" } },
      workspaceRow({ workspace_name: null }),
      ["Workspace Invite", '"this workspace"'],
    ],
  ])("shows %s", async (_name, preview, details, texts) => {
    backendAnswers(preview, details);
    visit("/invite/tok-1");
    for (const text of texts) expect(await screen.findByText(text, { exact: false })).toBeInTheDocument();
  });

  it.each<[string, string | null, Answer, Answer, string]>([
    ["no token", null, none, none, "Invalid invite link"],
    ["a token nobody knows", "tok-1", none, { data: null, error: { message: "denied" } }, "Invite not found, expired, or already used"],
    ["a lookup that throws", "tok-1", new Error("network down"), none, "Failed to load invite details"],
  ])("shows the error screen for %s", async (_name, token, preview, details, message) => {
    backendAnswers(preview, details);
    visit(token ? `/invite/${token}` : "/invite");
    expect(await screen.findByRole("heading", { name: "Invite Error" })).toBeInTheDocument();
    expect(screen.getByRole("alert")).toHaveTextContent(message);
    expect(screen.getByRole("link", { name: "Go to Dashboard" })).toHaveAttribute("href", "/");
  });

  it.each([
    ["accepted", "You are already a member"],
    ["rejected", "Invitation declined"],
    ["expired", "This invite is no longer valid"],
  ])("shows an invitation %s as answered, with the way to the dashboard", async (status, heading) => {
    backendAnswers(projectRow({ status }));
    visit("/invite/tok-1", "signed-in");
    expect(await screen.findByRole("heading", { name: heading })).toBeInTheDocument();
    expect(screen.getByText("Night Shoot")).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Accept" })).toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Go to dashboard" }));
    await where("/");
  });

  it("waits for the session before it reads the token", () => {
    visit("/invite/tok-1", "loading");
    expect(screen.getByRole("status")).toHaveTextContent("Loading invite...");
    expect(rpc).not.toHaveBeenCalled();
  });

  it.each([
    ["Sign in to accept", "/signin", "project", projectRow(), none],
    ["Create an account", "/signup", "workspace", none, workspaceRow()],
  ] as const)("keeps the token with its kind through %s", async (button, page, kind, preview, details) => {
    backendAnswers(preview, details);
    visit("/invite/tok-1");
    await userEvent.click(await screen.findByRole("button", { name: button }));
    await where(`${page}?redirect=%2Finvite%2Ftok-1`);
    expect(readPendingInvite()).toEqual({ token: "tok-1", kind });
  });

  it("offers a shareable link to join or to leave for now, never to decline", async () => {
    backendAnswers(projectRow({ kind: "link" }));
    answers.set("accept_invite", { data: "p-1", error: null });
    visit("/invite/tok-1", "signed-in");
    await userEvent.click(await screen.findByRole("button", { name: "Join project" }));
    await where("/project/p-1");
    expect(screen.queryByRole("button", { name: "Decline" })).toBeNull();
  });

  it("joins a workspace with the workspace function and makes it the active one", async () => {
    backendAnswers(none, workspaceRow());
    answers.set("accept_workspace_invite", { data: "w-1", error: null });
    workspaceNames.set("w-1", "Northern Films");
    visit("/invite/tok-1", "signed-in");
    await userEvent.click(await screen.findByRole("button", { name: "Accept" }));
    await where("/");
    expect(calledFunctions()).toContain("accept_workspace_invite");
    expect(calledFunctions()).not.toContain("accept_invite");
    expect(getToasts().find((item) => item.open)?.title).toBe("Joined Northern Films");
    expect(localStorage.getItem("reelmark.activeWorkspaceId.user-1")).toBe("w-1");
  });

  it.each<[string, string, Answer, Answer, string, Answer, string]>([
    [
      "accepting a project invitation",
      "Accept",
      projectRow(),
      none,
      "accept_invite",
      { data: null, error: { message: "This invite was sent to a different email address" } },
      "This invite was sent to a different email address",
    ],
    [
      "declining a project invitation",
      "Decline",
      projectRow(),
      none,
      "reject_invite",
      { data: null, error: {} },
      "Failed to decline invite",
    ],
    [
      "accepting a workspace invitation",
      "Accept",
      none,
      workspaceRow(),
      "accept_workspace_invite",
      { data: null, error: { message: "This invite has expired" } },
      "This invite has expired",
    ],
  ])("shows the error screen when %s fails", async (_name, button, preview, details, fn, failure, message) => {
    backendAnswers(preview, details);
    answers.set(fn, failure);
    visit("/invite/tok-1", "signed-in");
    await userEvent.click(await screen.findByRole("button", { name: button }));
    expect(await screen.findByRole("heading", { name: "Invite Error" })).toBeInTheDocument();
    expect(screen.getByRole("alert")).toHaveTextContent(message);
  });

  it.each([
    ["project", projectRow(), none, "reject_invite"],
    ["workspace", none, workspaceRow(), "reject_workspace_invite"],
  ] as const)("declines a %s invitation with %s and leaves for the dashboard", async (_kind, preview, details, fn) => {
    backendAnswers(preview, details);
    visit("/invite/tok-1", "signed-in");
    await userEvent.click(await screen.findByRole("button", { name: "Decline" }));
    await where("/");
    await waitFor(() => expect(rpc).toHaveBeenCalledWith(fn, { p_token: "tok-1" }));
  });
});
