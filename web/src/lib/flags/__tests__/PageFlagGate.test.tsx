import { cleanup, render, screen } from "@testing-library/react";
import { MemoryRouter, Route, Routes } from "react-router-dom";
import { afterEach, expect, it } from "vitest";

import { PageFlagGate } from "../featureFlags";

afterEach(() => {
  cleanup();
  localStorage.clear();
});

function renderSetView() {
  render(
    <MemoryRouter initialEntries={["/project/p1/set-view"]}>
      <Routes>
        <Route path="/project/:id" element={<p>Project overview</p>} />
        <Route
          path="/project/:id/set-view"
          element={
            <PageFlagGate page="set-view">
              <p>Set view</p>
            </PageFlagGate>
          }
        />
      </Routes>
    </MemoryRouter>,
  );
}

// This build has no analytics service configured: the flags settle at their release defaults.
it("leads a deferred page back to its project once the flags settle without a service", () => {
  renderSetView();
  expect(screen.getByText("Project overview")).toBeTruthy();
});

it("opens the page with its local override", () => {
  localStorage.setItem("ff:set_view_page_enabled", "true");
  renderSetView();
  expect(screen.getByText("Set view")).toBeTruthy();
});

it("never opens a page whose policy is absent", () => {
  localStorage.setItem("ff:finance_page_enabled", "true");
  render(
    <MemoryRouter initialEntries={["/project/p1/finance"]}>
      <Routes>
        <Route path="/project/:id" element={<p>Project overview</p>} />
        <Route
          path="/project/:id/finance"
          element={
            <PageFlagGate page="finance">
              <p>Finance</p>
            </PageFlagGate>
          }
        />
      </Routes>
    </MemoryRouter>,
  );
  expect(screen.getByText("Project overview")).toBeTruthy();
});
