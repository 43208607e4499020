import { cleanup, render, screen } from "@testing-library/react";
import type { ReactNode } from "react";
import { afterEach, describe, expect, it } from "vitest";

import { EnclosingLayer, useStackingLayer } from "../layers";
import { OverlayPortal } from "../OverlayPortal";

afterEach(cleanup);

function Level({ testId }: { testId: string }) {
  const layer = useStackingLayer("floating", 75);
  return <span data-testid={testId}>{layer.zIndex}</span>;
}

describe("OverlayPortal", () => {
  it("draws into the document body at its own level", () => {
    const { container } = render(
      <OverlayPortal kind="floating" level={75}>
        {(layer) => <div data-testid="panel" style={{ zIndex: layer.zIndex }} />}
      </OverlayPortal>,
    );
    const panel = screen.getByTestId("panel");
    expect(container.contains(panel)).toBe(false);
    expect(panel.parentElement).toBe(document.body);
    expect(panel.style.zIndex).toBe("75");
  });

  it("rises above the overlay it is opened from and marks what it holds as opened from it", () => {
    render(
      <EnclosingLayer layer={80}>
        <OverlayPortal kind="floating" level={75}>
          {(layer) => (
            <div data-testid="panel" style={{ zIndex: layer.zIndex }}>
              <Level testId="inner" />
            </div>
          )}
        </OverlayPortal>
      </EnclosingLayer>,
    );
    expect(screen.getByTestId("panel").style.zIndex).toBe("84");
    expect(screen.getByTestId("inner")).toHaveTextContent("88");
  });

  it("draws the backdrop at the level of what it was opened from, in the portal it is given", () => {
    const Portal = ({ children }: { children?: ReactNode }) => <section data-testid="portal">{children}</section>;
    render(
      <EnclosingLayer layer={71}>
        <OverlayPortal kind="dialogContent" level={71} portal={Portal} backdrop={<Level testId="backdrop" />}>
          {() => <Level testId="content" />}
        </OverlayPortal>
      </EnclosingLayer>,
    );
    expect(screen.getAllByTestId("portal")).toHaveLength(2);
    expect(screen.getByTestId("backdrop")).toHaveTextContent("75");
    expect(screen.getByTestId("content")).toHaveTextContent("86");
  });
});
