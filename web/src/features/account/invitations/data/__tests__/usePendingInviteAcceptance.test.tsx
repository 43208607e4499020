import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import { MemoryRouter, Route, Routes, useLocation } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { authSession } from "@/test/testAuth";
import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { PENDING_INVITE_KEY, readPendingInvite, savePendingInvite } from "../pendingInvite";
import { usePendingInviteAcceptance } from "../usePendingInviteAcceptance";
import { answers, calledFunctions, resetInviteBackend, rpc, workspaceNames } from "@/test/inviteBackend";

vi.mock("@/lib/backend/supabase", async () => ({ supabase: (await import("@/test/inviteBackend")).supabase }));
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => authSession("signed-in") }));

afterEach(() => {
  resetInviteBackend();
  dismissToast();
  localStorage.clear();
});

function Where() {
  const { pathname } = useLocation();
  return <output data-testid="where">{pathname}</output>;
}

function SignedInLayout() {
  usePendingInviteAcceptance();
  return <Where />;
}

function arrive() {
  const client = new QueryClient();
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={["/"]}>
        <Routes>
          <Route path="*" element={<SignedInLayout />} />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const openToast = () => getToasts().find((item) => item.open);
const toastTitle = () => openToast()?.title;

describe("accepting a stored invitation after sign-in", () => {
  it.each([
    ["project", "accept_invite", "p-1", "Invite accepted", "/project/p-1"],
    ["link", "accept_invite", "p-2", "Invite accepted", "/project/p-2"],
    ["workspace", "accept_workspace_invite", "w-1", "Joined Northern Films", "/"],
  ] as const)("accepts a %s invitation with %s", async (kind, fn, id, toastText, path) => {
    answers.set(fn, { data: id, error: null });
    workspaceNames.set("w-1", "Northern Films");
    savePendingInvite({ token: "tok-1", kind });
    arrive();
    await waitFor(() => expect(toastTitle()).toBe(toastText));
    expect(rpc).toHaveBeenCalledWith(fn, { p_token: "tok-1" });
    expect(calledFunctions()).toEqual([fn]);
    expect(screen.getByTestId("where").textContent).toBe(path);
    expect(readPendingInvite()).toBeNull();
    if (kind === "workspace") expect(localStorage.getItem("reelmark.activeWorkspaceId.user-1")).toBe("w-1");
  });

  it("names no workspace in its toast when the joined one cannot be read", async () => {
    answers.set("accept_workspace_invite", { data: "w-9", error: null });
    savePendingInvite({ token: "tok-1", kind: "workspace" });
    arrive();
    await waitFor(() => expect(toastTitle()).toBe("Joined workspace"));
  });

  it.each([
    ["the backend's message", { message: "This invite has expired" }, "This invite has expired"],
    ["the fixed text without one", { message: "" }, "Could not accept the invite"],
  ])("reports a refusal with %s and drops the token", async (_name, error, text) => {
    answers.set("accept_invite", { data: null, error });
    savePendingInvite({ token: "tok-1", kind: "project" });
    arrive();
    await waitFor(() => expect(toastTitle()).toBe(text));
    expect(openToast()?.variant).toBe("destructive");
    expect(localStorage.getItem(PENDING_INVITE_KEY)).toBeNull();
    expect(screen.getByTestId("where").textContent).toBe("/");
  });

  it("calls nothing without a stored invitation, and tries a stored one only once", async () => {
    const first = arrive();
    expect(rpc).not.toHaveBeenCalled();
    first.unmount();

    answers.set("accept_invite", { data: "p-1", error: null });
    savePendingInvite({ token: "tok-1", kind: "project" });
    arrive().unmount();
    arrive();
    await waitFor(() => expect(toastTitle()).toBe("Invite accepted"));
    expect(rpc).toHaveBeenCalledTimes(1);
  });
});
