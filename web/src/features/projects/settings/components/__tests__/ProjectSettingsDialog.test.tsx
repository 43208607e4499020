// The settings dialog as a user meets it: filled from the stored project at each opening, saving
// what the wizard would write, and the way out of a project shared with the user.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { MemoryRouter, useLocation } from "react-router-dom";
import { afterEach, expect, it, vi } from "vitest";

import { getToasts } from "@/lib/toast/toastStore";
import { SETTINGS_REFUSED_TEXT } from "../../../data/projectsApi";
import type { Project } from "../../../model/project";
import { CUSTOM_OPTION } from "../../../model/projectOptions";
import { ProjectSettingsDialog } from "../ProjectSettingsDialog";

// The backend as the update meets it: each patch sent, and the rows the policy let through.
const backend = vi.hoisted(() => ({ patches: [] as unknown[], rows: [{ id: "p1" }] as { id: string }[] }));
const projects = vi.hoisted(() => ({ leaveProject: vi.fn(async () => true), setCoverImage: vi.fn(async () => {}) }));

vi.mock("@/lib/backend/supabase", () => ({
  supabase: {
    from: () => ({
      update: (patch: unknown) => {
        backend.patches.push(patch);
        return { eq: () => ({ select: async () => ({ data: backend.rows, error: null }) }) };
      },
    }),
  },
}));
vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: { id: "u1" } }) }));
vi.mock("../../../data/ProjectsProvider", () => ({ useProjects: () => projects }));

afterEach(() => {
  backend.patches = [];
  backend.rows = [{ id: "p1" }];
  vi.clearAllMocks();
});

const STORED = {
  id: "p1",
  user_id: "u1",
  title: "Night Train",
  type: "Opera",
  stage: "Development",
  aspect_ratio: null,
  currency: "AUD",
  start_date: "2026-03-01",
  end_date: "2026-03-09",
  director: "Ana Lee",
  dp: null,
  time_format: null,
  cover_image_url: null,
} as Project;

function Where() {
  return <p data-testid="where">{useLocation().pathname}</p>;
}

function Harness({ project }: { project: Project }) {
  const [open, setOpen] = useState(true);
  return (
    <QueryClientProvider client={new QueryClient()}>
      <MemoryRouter initialEntries={["/project/p1"]}>
        <button onClick={() => setOpen(true)}>reopen</button>
        <ProjectSettingsDialog open={open} onClose={() => setOpen(false)} project={project} />
        <Where />
      </MemoryRouter>
    </QueryClientProvider>
  );
}

const nameField = () => screen.getByRole("textbox", { name: "Project Name" });
const saveButton = () => screen.getByRole("button", { name: "Save Changes" });

it("fills from the stored project at every opening, a custom type as its text", async () => {
  const user = userEvent.setup();
  render(<Harness project={STORED} />);
  expect(screen.getByRole("dialog", { name: "Project Settings" })).toBeInTheDocument();
  expect(nameField()).toHaveValue("Night Train");
  expect(screen.getByLabelText("Project Type")).toHaveValue(CUSTOM_OPTION);
  expect(screen.getByPlaceholderText("Enter custom type")).toHaveValue("Opera");
  expect(screen.getByLabelText("Project Stage")).toHaveValue("Development");
  expect(screen.getByLabelText("Time Display")).toHaveValue("");

  await user.clear(nameField());
  expect(saveButton()).toBeDisabled();
  await user.click(screen.getByRole("button", { name: "Cancel" }));
  await user.click(screen.getByRole("button", { name: "reopen" }));
  expect(nameField()).toHaveValue("Night Train");
});

it("saves what the wizard would write, the clock only once it is changed", async () => {
  const user = userEvent.setup();
  render(<Harness project={STORED} />);
  await user.clear(nameField());
  await user.type(nameField(), " Night Bus ");
  await user.selectOptions(screen.getByLabelText("Project Stage"), "Post-Production");
  await user.click(saveButton());

  await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
  expect(backend.patches).toEqual([
    {
      title: "Night Bus",
      type: "Opera",
      stage: "Post-Production",
      status: "Post-Prod",
      currency: "AUD",
      start_date: "2026-03-01",
      end_date: "2026-03-09",
      director: "Ana Lee",
      dp: null,
      aspect_ratio: null,
    },
  ]);
  expect(getToasts()[0]?.title).toBe("Settings saved");

  await user.click(screen.getByRole("button", { name: "reopen" }));
  await user.selectOptions(screen.getByLabelText("Time Display"), "24-hour for everyone");
  await user.click(saveButton());
  await waitFor(() => expect(backend.patches).toHaveLength(2));
  expect(backend.patches[1]).toMatchObject({ title: "Night Train", time_format: "24h" });
});

it("keeps the dialog open and says why when the update is refused", async () => {
  backend.rows = [];
  const user = userEvent.setup();
  render(<Harness project={STORED} />);
  await user.click(saveButton());
  await waitFor(() => expect(getToasts()[0]?.title).toBe(SETTINGS_REFUSED_TEXT));
  expect(screen.getByRole("dialog", { name: "Project Settings" })).toBeInTheDocument();
  expect(saveButton()).toBeEnabled();
});

it.each([
  ["the owner", "u1", false],
  ["a member it is shared with", "u9", true],
])("offers %s to leave: %s", (_, owner, offered) => {
  render(<Harness project={{ ...STORED, user_id: owner }} />);
  expect(screen.queryByRole("region", { name: "Leave this project" }) !== null).toBe(offered);
});

it("leaves a shared project and goes back to the projects", async () => {
  const user = userEvent.setup();
  render(<Harness project={{ ...STORED, user_id: "u9" }} />);
  await user.click(screen.getByRole("button", { name: "Leave project" }));
  await waitFor(() => expect(screen.getByTestId("where")).toHaveTextContent(/^\/$/));
  expect(projects.leaveProject).toHaveBeenCalledWith("p1");
  expect(getToasts()[0]?.title).toBe("Left project");
  expect(screen.queryByRole("dialog")).toBeNull();
});

it("hands a chosen cover to the projects' cover upload", async () => {
  const user = userEvent.setup();
  render(<Harness project={STORED} />);
  const file = new File(["png"], "still.png", { type: "image/png" });
  await user.upload(screen.getByTestId("project-cover-input"), file);
  await waitFor(() => expect(projects.setCoverImage).toHaveBeenCalledWith("p1", file));
  expect(screen.getByTestId("project-cover-input")).toHaveValue("");
});
