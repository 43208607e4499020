// The wizard as a user steps through it: what holds Next back, what the review shows, and that
// any close starts the next opening afresh.
import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState } from "react";
import { expect, it, vi } from "vitest";

import { NewProjectWizard } from "../NewProjectWizard";

function Harness({ onCreated = vi.fn() }: { onCreated?: (id: string) => void }) {
  const [open, setOpen] = useState(true);
  return (
    <QueryClientProvider client={new QueryClient()}>
      <button onClick={() => setOpen(true)}>reopen</button>
      <NewProjectWizard open={open} onClose={() => setOpen(false)} folderId={null} onCreated={onCreated} />
    </QueryClientProvider>
  );
}

const next = () => screen.getByRole("button", { name: "Next" });

it("asks for a name and the text of a custom type before moving on", async () => {
  const user = userEvent.setup();
  render(<Harness />);
  expect(screen.getByRole("dialog", { name: "Initialize Project" })).toBeInTheDocument();
  expect(next()).toBeDisabled();

  await user.type(screen.getByPlaceholderText("Enter project name"), "  Night Train ");
  expect(next()).toBeEnabled();
  await user.selectOptions(screen.getByLabelText("Project Type"), "Custom...");
  expect(screen.getByPlaceholderText("Enter custom type")).toHaveFocus();
  expect(next()).toBeDisabled();
  await user.type(screen.getByPlaceholderText("Enter custom type"), "   ");
  expect(next()).toBeDisabled();
  await user.type(screen.getByPlaceholderText("Enter custom type"), "Opera");
  expect(next()).toBeEnabled();
});

it("reviews what was entered, with a dash for what was not", async () => {
  const user = userEvent.setup();
  render(<Harness />);
  await user.type(screen.getByPlaceholderText("Enter project name"), "Night Train");
  await user.selectOptions(screen.getByLabelText("Project Stage"), "Production");
  await user.click(next());
  // Each step waits for the last to slide away.
  await user.type(await screen.findByLabelText("Director"), "Ana Lee");
  await user.selectOptions(screen.getByLabelText("Aspect Ratio"), "Custom...");
  await user.type(screen.getByPlaceholderText("e.g. 2.76:1"), "2.76:1");
  await user.click(next());

  expect(await screen.findByRole("heading", { name: "Digital Spec Sheet" })).toBeInTheDocument();
  const rows = Object.fromEntries(
    Array.from(document.querySelectorAll("dt")).map((term) => [term.textContent, term.nextElementSibling?.textContent]),
  );
  expect(rows).toEqual({
    Name: "Night Train",
    Type: "—",
    Stage: "Production",
    Start: "—",
    End: "—",
    Director: "Ana Lee",
    "Director of Photography": "—",
    "Aspect Ratio": "2.76:1",
  });
  expect(screen.queryByRole("button", { name: "Next" })).toBeNull();
  expect(screen.getByRole("button", { name: "Create Project" })).toBeEnabled();

  await user.click(screen.getByRole("button", { name: "Back" }));
  expect(await screen.findByLabelText("Director")).toHaveValue("Ana Lee");
});

it.each(["Cancel", "Close"])("%s closes the wizard and the next opening starts empty", async (name) => {
  const user = userEvent.setup();
  render(<Harness />);
  await user.type(screen.getByPlaceholderText("Enter project name"), "Night Train");
  await user.click(next());
  await user.click(screen.getByRole("button", { name }));
  expect(screen.queryByRole("dialog")).toBeNull();

  await user.click(screen.getByRole("button", { name: "reopen" }));
  expect(screen.getByPlaceholderText("Enter project name")).toHaveValue("");
  expect(next()).toBeDisabled();
});
