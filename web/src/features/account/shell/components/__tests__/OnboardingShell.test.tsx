import { screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { renderWithClient as render } from "@/test/renderWithClient";
import { OnboardingShell } from "../OnboardingShell";
import { ONBOARDING_THEMES, onboardingCssVars } from "../../model/onboardingTheme";
import { staticGradient } from "../../model/staticGradient";

describe("onboarding palettes", () => {
  it("cold palettes keep the warm rows they do not change and publish every row", () => {
    expect(ONBOARDING_THEMES.dark.cold.heading).toBe(ONBOARDING_THEMES.dark.warm.heading);
    expect(ONBOARDING_THEMES.light.cold.muted).toBe("#6E6962");
    expect(ONBOARDING_THEMES.light.cold.accent).toBe("hsl(191 100% 31.2%)");
    const vars = onboardingCssVars(ONBOARDING_THEMES.dark.cold);
    expect(vars["--onb-surface"]).toBe("#14161B");
    expect(vars["--onb-border-2"]).toBe("#393C41");
    expect(Object.keys(vars)).toHaveLength(26);
  });

  it("layers four glows over the surface", () => {
    const css = staticGradient(["#111111", "#222222", "#333333", "#444444"], "#000000");
    expect(css).toContain("radial-gradient(60% 80% at 18% 22%, #111111 0%, transparent 60%)");
    expect(css).toContain("radial-gradient(70% 85% at 26% 84%, #333333 0%, transparent 62%)");
    expect(css.endsWith(", #000000")).toBe(true);
  });
});

describe("OnboardingShell", () => {
  it("draws the hero, the dots up to the step and the footer action", async () => {
    const onFooterAction = vi.fn();
    const onBack = vi.fn();
    const { container } = render(
      <OnboardingShell
        view={3}
        hero={{ line1: "Welcome back", sub: "Pick up where you left off." }}
        footerPrompt="New to Reelmark?"
        footerAction="Create an account"
        onFooterAction={onFooterAction}
        onBack={onBack}
      >
        <p>content</p>
      </OnboardingShell>,
    );
    expect(screen.getByText("Welcome back")).toBeInTheDocument();
    expect(screen.getByText("content")).toBeInTheDocument();
    expect(screen.getByRole("img", { name: "Reelmark" })).toBeInTheDocument();
    const dots = [...container.querySelectorAll("[data-rk-dot]")].map((dot) => dot.getAttribute("data-rk-dot"));
    expect(dots).toEqual(["done", "done", "done", "empty", "empty", "empty", "empty"]);
    // jsdom has no WebGL2, so the static glows stand in for the shader.
    expect(container.querySelector('[data-rk-backdrop="static"]')).not.toBeNull();
    await userEvent.click(screen.getByRole("button", { name: "Create an account" }));
    await userEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(onFooterAction).toHaveBeenCalledOnce();
    expect(onBack).toHaveBeenCalledOnce();
  });

  it("hides Back and the dots when asked", () => {
    const { container } = render(
      <OnboardingShell view={1} totalSteps={0} showBack={false} hero={{ line1: "Hi", sub: "There" }}>
        <p>content</p>
      </OnboardingShell>,
    );
    expect(screen.queryByRole("button", { name: "Back" })).toBeNull();
    expect(container.querySelectorAll("[data-rk-dot]")).toHaveLength(0);
  });
});
