import { fireEvent, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";

import { renderWithClient } from "@/test/renderWithClient";
import { NATIVE_WELCOME_SEEN_KEY } from "../../../../signin/data/nativeWelcome";
import NativeWelcome from "../NativeWelcome";
import { welcomeSlides } from "../../../model/welcomeSlides";
import Onboarding from "../../../pages/Onboarding";

vi.mock("@/lib/auth/AuthProvider", () => ({ useAuth: () => ({ user: null, session: null, loading: false }) }));

const host = window as unknown as Record<string, unknown>;

function enterNativeHost(os?: { platform: string; major: number }) {
  host.webkit = { messageHandlers: { reelmarkShell: { postMessage: () => {} } } };
  if (os) host.__REELMARK_NATIVE_OS__ = os;
}

afterEach(() => {
  delete host.webkit;
  delete host.__REELMARK_NATIVE_OS__;
  localStorage.clear();
});

describe("native welcome slides", () => {
  it.each<[string, { platform: string; major: number } | null, number, string]>([
    ["a host of unknown system", null, 5, "Get started"],
    ["iOS 25", { platform: "ios", major: 25 }, 5, "Get started"],
    ["iOS 26", { platform: "ios", major: 26 }, 6, "Continue"],
  ])("on %s has %i slides, the fifth ending with %s", (_host, os, count, fifthButton) => {
    const slides = welcomeSlides(os);
    expect(slides).toHaveLength(count);
    expect(slides[4]?.button).toBe(fifthButton);
    expect(slides.at(-1)?.button).toBe("Get started");
  });
});

describe("NativeWelcome", () => {
  it("steps through the slides and finishes on the last, marking the welcome seen", async () => {
    enterNativeHost({ platform: "ios", major: 26 });
    const onDone = vi.fn();
    renderWithClient(<NativeWelcome onDone={onDone} />);
    for (let slide = 0; slide < 5; slide += 1) {
      fireEvent.click(await screen.findByRole("button", { name: "Continue" }));
    }
    expect(await screen.findByRole("heading", { name: "Or just ask Siri" })).toBeInTheDocument();
    expect(onDone).not.toHaveBeenCalled();
    fireEvent.click(screen.getByRole("button", { name: "Get started" }));
    expect(onDone).toHaveBeenCalledTimes(1);
    expect(localStorage.getItem(NATIVE_WELCOME_SEEN_KEY)).toBe("1");
  });

  it("leads a first visit in the native host through Skip to the wizard, and later visits straight to it", async () => {
    enterNativeHost();
    const first = renderWithClient(<Onboarding />, { route: "/signup" });
    expect(await screen.findByRole("heading", { name: /Reelmark is the creative space/ })).toBeInTheDocument();
    fireEvent.click(screen.getByRole("button", { name: "Skip →" }));
    expect(await screen.findByRole("heading", { name: "Create your account" })).toBeInTheDocument();
    first.unmount();

    renderWithClient(<Onboarding />, { route: "/signup" });
    expect(await screen.findByRole("heading", { name: "Create your account" })).toBeInTheDocument();
    expect(screen.queryByRole("button", { name: "Skip →" })).not.toBeInTheDocument();
  });
});
