import { fireEvent, screen } from "@testing-library/react";
import { Route, Routes } from "react-router-dom";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { useWizard, WizardProvider } from "@/features/projects/wizard/components/WizardProvider";
import { useActiveWorkspace, WorkspaceProvider } from "@/features/workspaces/data/WorkspaceProvider";
import { dismissToast, getToasts } from "@/lib/toast/toastStore";
import { renderWithClient } from "@/test/renderWithClient";
import { LaunchpadView } from "../LaunchpadView";

const backend = vi.hoisted(() => ({
  inserted: [] as unknown[],
  insertAnswer: { data: { id: "d9" }, error: null } as { data: unknown; error: unknown },
}));

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1" }, session: {}, loading: false }) }));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: (table: string) => ({
      select: () => ({
        eq: async () => ({
          data:
            table === "workspace_members"
              ? [{ role: "owner", workspaces: { id: "w1", name: "Personal", owner_id: "u1", type: "personal", logo_url: null } }]
              : [],
          error: null,
        }),
      }),
      insert: (values: unknown) => {
        backend.inserted.push(values);
        return { select: () => ({ single: async () => backend.insertAnswer }) };
      },
    }),
  },
}));

beforeEach(() => {
  backend.inserted = [];
  backend.insertAnswer = { data: { id: "d9" }, error: null };
  dismissToast();
});

function WizardState() {
  return <p>wizard {useWizard().wizardOpen ? "open" : "closed"}</p>;
}

function WorkspaceShown() {
  return <p>workspace {useActiveWorkspace().activeWorkspaceId ?? "none"}</p>;
}

function renderLaunchpad() {
  renderWithClient(
    <WizardProvider>
      <WorkspaceProvider>
        <WorkspaceShown />
        <Routes>
          <Route path="/signup" element={<LaunchpadView />} />
          <Route path="/document/:id" element={<p>document page</p>} />
          <Route path="/" element={<WizardState />} />
        </Routes>
      </WorkspaceProvider>
    </WizardProvider>,
    { route: "/signup" },
  );
}

// The starts create in the active workspace, which arrives with the memberships.
async function start(name: RegExp) {
  await screen.findByText("workspace w1");
  fireEvent.click(screen.getByRole("button", { name }));
}

describe("the launchpad", () => {
  it.each([
    [/Start on a whiteboard/, "whiteboard", "Untitled whiteboard"],
    [/Start a document/, "richdoc", "Untitled document"],
  ])("%s makes a workspace document and opens it", async (button, type, title) => {
    renderLaunchpad();
    await start(button);
    expect(await screen.findByText("document page")).toBeInTheDocument();
    expect(backend.inserted).toEqual([expect.objectContaining({ type, title, workspace_id: "w1", project_id: null, created_by: "u1" })]);
  });

  it.each([
    [
      "there are no documents yet",
      { code: "PGRST205", message: "Could not find the table 'public.documents' in the schema cache" },
      "Whiteboards are not available yet",
    ],
    ["the backend refuses it", { code: "42501", message: "permission denied" }, "Could not create a whiteboard"],
  ])("lands on the application and says so when %s", async (_, error, title) => {
    backend.insertAnswer = { data: null, error };
    renderLaunchpad();
    await start(/Start on a whiteboard/);
    expect(await screen.findByText("wizard closed")).toBeInTheDocument();
    expect(backend.inserted).toHaveLength(1);
    expect(getToasts().map((toast) => toast.title)).toEqual([title]);
  });

  it("opens the new-project wizard over the application", async () => {
    renderLaunchpad();
    await start(/Create your first project/);
    expect(await screen.findByText("wizard open")).toBeInTheDocument();
  });
});
