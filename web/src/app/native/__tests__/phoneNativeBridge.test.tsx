import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { act, render, waitFor } from "@testing-library/react";
import { MemoryRouter } from "react-router-dom";
import { afterEach, describe, expect, it, vi } from "vitest";

import { ProjectSettingsProvider } from "@/features/projects/settings/components/ProjectSettingsProvider";
import { WorkspaceProvider } from "@/features/workspaces/data/WorkspaceProvider";
import { PhoneNativeBridge } from "../PhoneNativeBridge";
import { installNativeHost, removeNativeHost } from "@/test/nativeHost";

const backend = vi.hoisted(() => ({ collaborators: 0, counted: [] as string[] }));

vi.mock("@/lib/auth/AuthProvider", () => ({
  useAuth: () => ({ user: { id: "u1", email: "ada@reelmark.test", user_metadata: {} }, signOut: async () => {} }),
}));
vi.mock("@/lib/appearance/ThemePreference", () => ({
  useThemePreference: () => ({ preference: "system", variant: "cold", setThemePreference: () => {}, setVariant: () => {} }),
}));
vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: (table: string) => ({
      select: () => ({
        eq: async (_column: string, value: string) => {
          if (table === "project_collaborators") {
            backend.counted.push(value);
            return { count: backend.collaborators, data: null, error: null };
          }
          return { data: [], error: null };
        },
      }),
    }),
  },
}));

vi.mock("@/features/projects/data/ProjectsProvider", () => ({ useProjects: () => ({ projects: [] }) }));

afterEach(() => {
  removeNativeHost();
  backend.collaborators = 0;
  backend.counted = [];
});

function mount(projectId: string | null, onRename?: (title: string) => void) {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <MemoryRouter initialEntries={[projectId ? `/project/${projectId}/documents` : "/"]}>
        <WorkspaceProvider>
          <ProjectSettingsProvider>
            <PhoneNativeBridge
              projectId={projectId}
              projectTitle={projectId ? "Night Shoot" : null}
              pageName="Documents"
              docTitle={onRename ? { title: "Treatment", onRename } : null}
              count={null}
            />
          </ProjectSettingsProvider>
        </WorkspaceProvider>
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

const contexts = (posted: ReturnType<typeof installNativeHost>) =>
  posted.mock.calls.map(([message]) => message as { type: string }).filter((message) => message.type === "context");

describe("the phone layout's native bridge", () => {
  it("tells the host the project is collaborative once its collaborators are counted, with the frame's title", async () => {
    backend.collaborators = 2;
    const posted = installNativeHost();
    mount("p1");
    await waitFor(() =>
      expect(contexts(posted).at(-1)).toMatchObject({
        projectId: "p1",
        projectName: "Night Shoot",
        collaborative: true,
        pageName: "Documents",
      }),
    );
    expect(backend.counted).toEqual(["p1"]);
  });

  it("counts nothing on the dashboard or in the preset sandbox", async () => {
    const posted = installNativeHost();
    mount(null);
    mount("00000000-0000-0000-0000-000000000000");
    await waitFor(() => expect(contexts(posted)).toHaveLength(2));
    expect(backend.counted).toEqual([]);
    expect(contexts(posted)[0]).toMatchObject({ projectId: null, projectName: null, collaborative: false });
  });

  it("starts the page's renaming from the title on show when the host asks", () => {
    const posted = installNativeHost();
    const onRename = vi.fn();
    mount("p1", onRename);
    expect(contexts(posted).at(-1)).toMatchObject({ pageName: "Treatment", renameable: true });
    act(() => {
      window.dispatchEvent(new CustomEvent("reelmark:rename"));
    });
    expect(onRename).toHaveBeenCalledWith("Treatment");
  });

  it("stays out of a browser page", () => {
    mount("p1");
    expect(backend.counted).toEqual([]);
  });
});
