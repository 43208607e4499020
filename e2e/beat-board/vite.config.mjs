// Builds the beat board fixture page: the beat board document from web/src with web's packages
// and the page's icon set (the cards draw icons).
import { fixturePageConfig } from "../web/support/fixturePageConfig.mjs";

export default () => fixturePageConfig(import.meta.dirname, "beat-board", { icons: true });
