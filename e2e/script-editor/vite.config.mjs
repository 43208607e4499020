// Builds the script editor fixture page: the real screenplay editor on a shared document, from
// web/src with web's packages and the page's icon set (the block tools draw icons).
import { fixturePageConfig } from '../web/support/fixturePageConfig.mjs';

export default () => fixturePageConfig(import.meta.dirname, 'script-editor', { icons: true });
