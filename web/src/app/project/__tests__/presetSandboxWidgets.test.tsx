import { screen } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { WidgetRenderer } from "@/features/widgets/components/WidgetRenderer";
import { PRESET_PROJECT_ID as P } from "@/lib/preset/presetProject";
import { renderWithClient } from "@/test/renderWithClient";
import { seedPresetSandbox } from "../seedPresetSandbox";

// The sandbox's widgets read nothing from the backend: what they show is the seeded sample.
describe("the preset sandbox's overview widgets", () => {
  it.each([
    ["shot-completion", "square", "4 of 12 shots"],
    ["crew-confirmation", "wide", "Lighting"],
    ["pending-crew", "square", "Quintus Ennius"],
    ["production-countdown", "square", "days until production"],
    ["gear-case", "wide", "Wardrobe"],
    ["coverage-tracker", "square", "4/12 shots · 4 scenes"],
    ["tasks", "square", "Lock the shooting script"],
  ] as const)("%s shows the sample", async (type, size, text) => {
    const view = renderWithClient(<WidgetRenderer widgetType={type} projectId={P} size={size} />);
    seedPresetSandbox(view.client, new Date("2026-03-10T12:00:00Z"));
    expect(await screen.findByText(text)).toBeInTheDocument();
  });
});
