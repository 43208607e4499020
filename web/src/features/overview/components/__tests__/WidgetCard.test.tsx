import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { MemoryRouter, Route, Routes, useLocation } from "react-router-dom";
import { describe, expect, it } from "vitest";

import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { GridWidget } from "../GridWidget";
import { WidgetCard } from "../WidgetCard";

function Where() {
  return <p data-testid="where">{useLocation().pathname}</p>;
}

function card(options: { projectId?: string; isEditMode?: boolean } = {}) {
  // The project has no gear yet, so the card draws its empty state.
  const client = new QueryClient();
  client.setQueryData(["widget", "equipment-by-cat", "p1"], []);
  render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={["/project/p1"]}>
        <Routes>
          <Route
            path="*"
            element={
              <>
                <WidgetCard
                  id="b1"
                  widgetType="gear-case"
                  size="wide"
                  projectId={options.projectId ?? "p1"}
                  isEditMode={options.isEditMode ?? false}
                />
                <Where />
              </>
            }
          />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

describe("the widget card", () => {
  it("opens the widget's page from a click on its plain surface", async () => {
    card();
    await userEvent.click(screen.getByText("Add equipment to your gear case"));
    expect(screen.getByTestId("where")).toHaveTextContent("/project/p1/gear");
  });

  it.each([
    ["in customise mode", { isEditMode: true }],
    ["in the preset sandbox", { projectId: PRESET_PROJECT_ID }],
  ])("does not open %s", async (_name, options) => {
    card(options);
    await userEvent.click(screen.getByText("Gear Case Overview"));
    expect(screen.getByTestId("where")).toHaveTextContent("/project/p1");
    expect(screen.queryByRole("button", { name: "Open Gear" })).toBeNull();
  });
});

describe("the customise toolbar", () => {
  function grid(widgetType: string, isEditMode: boolean) {
    const calls: string[] = [];
    render(
      <QueryClientProvider client={new QueryClient()}>
        <MemoryRouter>
          <GridWidget
            id="b1"
            widgetType={widgetType}
            size="square"
            projectId="p1"
            isEditMode={isEditMode}
            onRemove={(id) => calls.push(`remove ${id}`)}
            onChangeSize={(id, size) => calls.push(`${id} ${size}`)}
            onUpdateContentHtml={() => undefined}
          />
        </MemoryRouter>
      </QueryClientProvider>,
    );
    return calls;
  }

  it("offers the widget's sizes in canonical order, the current one pressed, and removal", async () => {
    const calls = grid("shot-completion", true);
    const toolbar = screen.getByRole("toolbar", { name: "Widget edit controls" });
    const labels = [...toolbar.querySelectorAll("button")].map((b) => b.getAttribute("aria-label"));
    expect(labels).toEqual(["Resize to square", "Resize to wide", "Resize to tall", "Remove widget"]);
    expect(screen.getByRole("button", { name: "Resize to square" })).toHaveAttribute("aria-pressed", "true");
    await userEvent.click(screen.getByRole("button", { name: "Resize to tall" }));
    await userEvent.click(screen.getByRole("button", { name: "Remove widget" }));
    expect(calls).toEqual(["b1 tall", "remove b1"]);
  });

  it("offers all five sizes for a type the registry does not know, and nothing outside customise mode", () => {
    grid("mystery-box", true);
    expect(screen.getAllByRole("button", { name: /Resize to/ })).toHaveLength(5);
    document.body.innerHTML = "";
    grid("shot-completion", false);
    expect(screen.queryByRole("toolbar")).toBeNull();
  });
});
