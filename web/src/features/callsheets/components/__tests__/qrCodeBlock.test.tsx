import { render, screen, waitFor } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { liveData } from "../../model/__tests__/fixtures";
import { qrImageOf } from "../blocks/qrImage";
import { QrCodeBlock } from "../blocks/QrCodeBlock";

const qrBlock = (url: string) => ({ id: "q", type: "qr_code", config: { url, label: "Crew portal" } });

describe("QrCodeBlock", () => {
  it("shows only the code of the newest address when the address changes twice quickly", async () => {
    const data = liveData();
    const { rerender } = render(
      <QrCodeBlock block={qrBlock("https://example.com/one")} data={data} selected={false} onSelect={() => undefined} />,
    );
    rerender(<QrCodeBlock block={qrBlock("https://example.com/two")} data={data} selected={false} onSelect={() => undefined} />);
    rerender(<QrCodeBlock block={qrBlock("https://example.com/three")} data={data} selected={false} onSelect={() => undefined} />);
    expect(screen.getByText("Generating…")).toBeTruthy();
    const expected = await qrImageOf("https://example.com/three");
    await waitFor(() => expect(screen.getByRole("img", { name: "Crew portal" }).getAttribute("src")).toBe(expected));
    // The older codes, made again here, have finished too: neither replaced the newest one.
    await Promise.all([qrImageOf("https://example.com/one"), qrImageOf("https://example.com/two")]);
    expect(screen.getByRole("img", { name: "Crew portal" }).getAttribute("src")).toBe(expected);
  });

  it("asks for an address while there is none, and names an unlabelled code for scanning", () => {
    const { rerender, container } = render(
      <QrCodeBlock
        block={{ id: "q", type: "qr_code", config: { url: "", label: "" } }}
        data={liveData()}
        selected={false}
        onSelect={() => undefined}
      />,
    );
    expect(screen.getByText("Set a URL below")).toBeTruthy();
    expect(container.querySelector(".cs-qr-label")).toBeNull();
    rerender(
      <QrCodeBlock
        block={{ id: "q", type: "qr_code", config: { url: "https://example.com" } }}
        data={liveData()}
        selected={false}
        onSelect={() => undefined}
      />,
    );
    expect(screen.getByText("Scan for details")).toBeTruthy();
  });
});
