import { QueryClient, QueryClientProvider } from "@tanstack/react-query";
import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { useState, type ReactNode } from "react";
import { MemoryRouter, Route, Routes, useLocation } from "react-router-dom";
import { describe, expect, it, vi } from "vitest";

import { PRESET_PROJECT_ID } from "@/lib/preset/presetProject";
import { WidgetErrorBoundary } from "../WidgetErrorBoundary";
import { parseWidgetConfig, WidgetRenderer } from "../WidgetRenderer";

function Where() {
  return <p data-testid="where">{useLocation().pathname}</p>;
}

// Each widget's read answers as for a project without any of its records.
const NOTHING_YET: readonly [string, unknown][] = [
  ["tasks", []],
  ["shot-completion", { total_shots: 0, completed_shots: 0, completion_percent: 0 }],
  ["crew-status", { total: 0, confirmed: 0, by_role: [] }],
];

function shell(children: ReactNode) {
  const client = new QueryClient();
  for (const [name, data] of NOTHING_YET) client.setQueryData(["widget", name, "p1"], data);
  return render(
    <QueryClientProvider client={client}>
      <MemoryRouter initialEntries={["/project/p1"]}>
        <Routes>
          <Route
            path="*"
            element={
              <>
                {children}
                <Where />
              </>
            }
          />
        </Routes>
      </MemoryRouter>
    </QueryClientProvider>,
  );
}

describe("a widget in its frame", () => {
  it("draws an open-tasks block as the Tasks widget with its empty text", () => {
    shell(<WidgetRenderer widgetType="open-tasks" projectId="p1" />);
    expect(screen.getByRole("heading", { name: "Tasks" })).toBeInTheDocument();
    expect(screen.getByText("OPERATIONAL")).toBeInTheDocument();
    expect(screen.getByText("No tasks yet")).toBeInTheDocument();
  });

  it.each([
    ["shot-completion", "p1", false, "Open Shot list"],
    ["tasks", "p1", false, null],
    ["shot-completion", "p1", true, null],
    ["shot-completion", PRESET_PROJECT_ID, false, null],
  ])("the empty state of %s in project %s (customising: %s) offers %s", (type, projectId, isEditMode, button) => {
    shell(<WidgetRenderer widgetType={type} projectId={projectId} isEditMode={isEditMode} />);
    expect(screen.queryByRole("button", { name: /^Open / })?.getAttribute("aria-label") ?? null).toBe(button);
  });

  it("opens the widget's page from its empty state", async () => {
    shell(<WidgetRenderer widgetType="crew-confirmation" projectId="p1" />);
    await userEvent.click(screen.getByRole("button", { name: "Open People" }));
    expect(screen.getByTestId("where")).toHaveTextContent("/project/p1/people");
  });

  it("draws nothing for a hidden type and a placeholder for an unknown one", () => {
    const { container } = shell(<WidgetRenderer widgetType="budget-burn" projectId="p1" />);
    expect(container.querySelector("section")).toBeNull();
    shell(<WidgetRenderer widgetType="mystery-box" projectId="p1" />);
    expect(screen.getByText("Unknown widget type")).toBeInTheDocument();
    expect(screen.getByText("mystery-box")).toBeInTheDocument();
  });

  it.each([
    ['{"location":"Oslo"}', { location: "Oslo" }],
    ["not json", {}],
    ["[1,2]", {}],
    [null, {}],
  ])("reads settings %s as %o", (text, config) => {
    expect(parseWidgetConfig(text)).toEqual(config);
  });
});

describe("a widget that throws", () => {
  it("shows the failed state in its frame, logs with its type, and draws again on retry", async () => {
    const logged = vi.spyOn(console, "error").mockImplementation(() => {});
    function Flaky({ broken }: { broken: boolean }) {
      if (broken) throw new Error("boom");
      return <p>Drawn</p>;
    }
    function Harness() {
      const [broken, setBroken] = useState(true);
      return (
        <>
          <button type="button" onClick={() => setBroken(false)}>
            Mend
          </button>
          <WidgetErrorBoundary widgetType="weather">
            <Flaky broken={broken} />
          </WidgetErrorBoundary>
        </>
      );
    }
    shell(<Harness />);
    expect(screen.getByText("Failed to load data")).toBeInTheDocument();
    expect(screen.getByRole("heading", { name: "Weather" })).toBeInTheDocument();
    expect(logged).toHaveBeenCalledWith("[widget:weather] crashed during render:", expect.any(Error), expect.any(String));
    await userEvent.click(screen.getByRole("button", { name: "Mend" }));
    await userEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(screen.getByText("Drawn")).toBeInTheDocument();
    logged.mockRestore();
  });
});
