// Builds the collaboration fixture page: a shared text document on the page's collaboration
// modules (from web/src) with web's packages.
import { fixturePageConfig } from '../web/support/fixturePageConfig.mjs';

export default () => fixturePageConfig(import.meta.dirname, 'collaboration');
